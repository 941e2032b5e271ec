// What a save cannot keep of rows and comments: positions it cannot take,
// labels its 7 characters cut or make another row's, kinds and coordinate
// texts its fields do not hold, references to nothing, rows that hold
// nothing, and what comments have no field for.
#include <map>
#include <optional>
#include <string>

#include "records/comment_record.h"
#include "translation/element_data/element_data_translation.h"
#include "records/piping_fields.h"
#include "records/row_kinds.h"
#include "records/row_record.h"
#include "objects/held_object.h"
#include "objects/save_loss_scan.h"
#include "translation/piping/piping_translation.h"
#include "objects/text_cuts.h"
#include "store/header_layout.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_comment.h"
#include "tarvexpipedb/pipe_row.h"
#include "text/ascii.h"
#include "text/blank_text.h"
#include "text/length_parsers.h"

namespace tarvex {
namespace {

using namespace TarvexPipeDb;
namespace rr = row_record;

const std::string kPositions = "1 to " + std::to_string(kMaxRows);

// What the next open reads as the row's label.
std::string StoredRowLabel(const CPipeRow& row) {
  return WithoutTrailingSpaces(std::string(row.GetLabel()).substr(0, rr::kLabelLength));
}

std::string UpperCase(std::string text) {
  for (char& c : text) c = AsciiUpper(c);
  return text;
}

void FindPositionLosses(const SaveLossScan& scan, SaveLossList& losses) {
  for (auto it = scan.inventory.Begin(PipeRow); it != scan.inventory.End(PipeRow); ++it) {
    const CPipeObject& object = **it;
    if (object.GetType() != PipeRow) continue;
    const int32_t id = object.GetId();
    if (id > kMaxRows)
      losses.Add(object, "", LossRefused, "the save refuses the model: a row's id is its position, " + kPositions);
    else if (id < 1)
      losses.Add(object, "", LossDropped, "not saved: a row's id is its position, " + kPositions);
    else if (auto comment = scan.comments.find(id); comment != scan.comments.end())
      losses.Add(object, "", LossDropped, "not saved: " + DescribeObject(*comment->second) + " takes its position");
  }
  for (const auto& [id, comment] : scan.comments)
    if (id > kMaxRows)
      losses.Add(*comment, "", LossRefused,
                 "the save refuses the model: a comment's id is its position, " + kPositions);
    else if (id < 1)
      losses.Add(*comment, "", LossDropped, "not saved: a comment's id is its position, " + kPositions);
}

void FindLabelLosses(const SaveLossScan& scan, SaveLossList& losses) {
  std::map<std::string, const CPipeRow*> firstWithLabel;  // the stored label, upper-cased
  for (const CPipeRow* row : scan.rows) {
    const std::string given = WithoutTrailingSpaces(GivenText(*row, "label", row->GetLabel()));
    const std::string stored = StoredRowLabel(*row);
    if (stored != given)
      losses.Add(*row, "label", LossCut,
                 "its label " + QuotedText(given) + " is saved as its first " + std::to_string(rr::kLabelLength) +
                     " characters, " + QuotedText(stored));
    if (stored.empty()) continue;  // rows without a label share nothing
    auto [first, isFirst] = firstWithLabel.emplace(UpperCase(stored), row);
    if (isFirst) continue;
    const CPipeRow& earlier = *first->second;
    if (WithoutTrailingSpaces(GivenText(earlier, "label", earlier.GetLabel())) == given) continue;
    losses.Add(*row, "label", LossMerged,
               "its label is saved as " + QuotedText(stored) + ", and so is the label of " + DescribeObject(earlier) +
                   ": the next open reads it as a repeat of row " + std::to_string(earlier.GetId()) +
                   ", whose point it then takes");
  }
}

void FindKindLoss(const CPipeRow& row, SaveLossList& losses) {
  const std::string given = GivenText(row, "kind", row.GetKind());
  const std::string read = KindOfLetter(LetterOfKind(row.GetKind()));
  if (given == read) return;
  losses.Add(row, "kind", LossReplaced,
             "its kind " + QuotedText(given) + " is saved as " + QuotedText(read) + ": a row is " +
                 QuotedText(row_kind::kFromText) + ", " + QuotedText(row_kind::kToText) + " or " +
                 QuotedText(row_kind::kCommentText));
}

void FindCoordinateLosses(const CPipeRow& row, SaveLossList& losses) {
  if (LetterOfKind(row.GetKind()) == row_kind::kComment) return;  // a comment row has no point
  for (int n = 1; n <= 3; ++n) {
    const std::string member = NumberedName("coord", n);
    if (std::optional<std::string> given = CutTextOf(row, member)) {
      losses.Add(row, member, LossCut,
                 "its " + member + " " + QuotedText(*given) + " was cut to its first " +
                     std::to_string(rr::kCoordLength) + " characters, " + QuotedText(row.GetCoord(n)) +
                     ", when it was set");
      continue;
    }
    int32_t error = 0;
    ParseFeetInches(row.GetCoord(n), error);
    if (error != 0)
      losses.Add(row, member, LossReplaced,
                 "its " + member + " " + QuotedText(row.GetCoord(n)) +
                     " is no coordinate (a number, or feet and inches as 5'6\"): the save reads it as 0");
  }
}

struct Reference {
  const char* member;
  int32_t id;
  const char* noun;
  bool held;
};

void FindReferenceLosses(const SaveLossScan& scan, const CPipeRow& row, SaveLossList& losses) {
  const RowSharedObjects shared = SharedObjectsOf(row, scan.inventory);
  const Reference references[] = {
      {"defId", row.GetDefId(), "definition", shared.definition != nullptr},
      {"materialId", row.GetMaterialId(), "material", shared.material != nullptr},
      {"loadId", row.GetLoadId(), "load case", shared.loadCase != nullptr},
      {"centerId", row.GetCenterId(), "bend centre",
       HeldObject<CPipeCenter>(scan.inventory, row.GetCenterId(), PipeCenter) != nullptr},
  };
  for (const Reference& reference : references)
    if (reference.id != 0 && !reference.held)
      losses.Add(row, reference.member, LossDropped,
                 "its " + std::string(reference.member) + " names " + reference.noun + " " +
                     std::to_string(reference.id) + ", which the model does not hold: it is saved naming none");
  for (int slot = 1; slot <= 3; ++slot) {
    const int32_t id = row.GetExtraDataId(slot);
    if (id == 0 || WritableItem(scan.inventory, id)) continue;
    const bool held = scan.inventory.GetObjectById(id, PipeExtraData) != nullptr;
    const std::string member = NumberedName("extraDataId", slot);
    losses.Add(row, member, LossDropped,
               "its " + member + " names element data " + std::to_string(id) +
                   (held ? ", of no kind a row can carry" : ", which the model does not hold") +
                   ": the slot is saved empty");
  }
}

// Whether the save's flag bit of a shared object ends up set at this row:
// the object is stated anew where it differs from the previous point row's.
template <class Object>
bool StatesAnew(const Object* object, const Object* previous, bool flag) {
  return object && (object != previous || flag);
}

// A "To" point that the save's last check removes: no label, no coordinate
// texts, no bend, nothing stated anew and no element data.
bool HoldsNothing(const SaveLossScan& scan, const CPipeRow& row, const CPipeRow* previousPoint) {
  if (LetterOfKind(row.GetKind()) != row_kind::kTo || !StoredRowLabel(row).empty()) return false;
  if (HeldObject<CPipeCenter>(scan.inventory, row.GetCenterId(), PipeCenter)) return false;
  for (int n = 1; n <= 3; ++n)
    if (!IsBlankText(std::string(row.GetCoord(n)).substr(0, rr::kCoordLength).c_str())) return false;
  for (int slot = 1; slot <= 3; ++slot)
    if (WritableItem(scan.inventory, row.GetExtraDataId(slot))) return false;
  const RowSharedObjects mine = SharedObjectsOf(row, scan.inventory);
  const RowSharedObjects before =
      previousPoint ? SharedObjectsOf(*previousPoint, scan.inventory) : RowSharedObjects{nullptr, nullptr, nullptr};
  return !StatesAnew(mine.definition, before.definition, row.IsNewDef()) &&
         !StatesAnew(mine.material, before.material, row.IsNewMaterial()) &&
         !StatesAnew(mine.loadCase, before.loadCase, row.IsNewLoad());
}

void FindCommentLosses(const SaveLossScan& scan, SaveLossList& losses) {
  for (auto it = scan.inventory.Begin(PipeComment); it != scan.inventory.End(PipeComment); ++it) {
    const auto* comment = dynamic_cast<const CPipeComment*>(*it);
    if (!comment || comment->GetId() < 1 || comment->GetId() > kMaxRows) continue;
    const std::string label = GivenText(*comment, "label", comment->GetLabel());
    if (!label.empty() && label != "C." + std::to_string(comment->GetId()))
      losses.Add(*comment, "label", LossDropped, "its label is not stored: a comment has none");
    if (std::optional<std::string> text = CutTextOf(*comment, "commentText"))
      losses.Add(*comment, "commentText", LossCut,
                 "its text was cut to its first " + std::to_string(comment_record::kTextWidth) +
                     " characters when it was set");
    const std::string kind = GivenText(*comment, "kindText", comment->GetKindText());
    if (kind != row_kind::kCommentText)
      losses.Add(*comment, "kindText", LossDropped,
                 "its kindText " + QuotedText(kind) + " is not stored: a comment reads back as " +
                     QuotedText(row_kind::kCommentText));
  }
}

}  // namespace

void FindRowLosses(const SaveLossScan& scan, SaveLossList& losses) {
  FindPositionLosses(scan, losses);
  FindLabelLosses(scan, losses);
  const CPipeRow* previousPoint = nullptr;
  for (const CPipeRow* row : scan.rows) {
    FindKindLoss(*row, losses);
    FindCoordinateLosses(*row, losses);
    FindReferenceLosses(scan, *row, losses);
    if (HoldsNothing(scan, *row, previousPoint))
      losses.Add(*row, "", LossDropped,
                 "it holds nothing (a \"To\" row without label, coordinates, section or element data): the save "
                 "removes it");
    if (LetterOfKind(row->GetKind()) != row_kind::kComment) previousPoint = row;
  }
  FindCommentLosses(scan, losses);
}

}  // namespace tarvex
