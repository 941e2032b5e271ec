// Rows that bear the label of an earlier row: the model file's way of
// naming one point twice (a branch that starts at a point of the run). An
// open marks such a row a repeat, and a save then gives it the point of the
// first row of its label and writes its coordinate texts so; where the
// row's own coordinates put it elsewhere, it moves, and with it the rows
// after it. The row labels that differ but are stored alike are told by the
// rows' own finder (FindRowLosses); these are the labels given alike.
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>

#include "geometry/point_records.h"
#include "objects/held_object.h"
#include "objects/save_loss_scan.h"
#include "records/row_kinds.h"
#include "records/row_record.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_globals.h"
#include "tarvexpipedb/pipe_row.h"
#include "text/ascii.h"
#include "text/blank_text.h"
#include "translation/family_steps.h"

namespace tarvex {
namespace {

using namespace TarvexPipeDb;

// Coordinates that agree to the 3 decimals a save writes a repeat's texts
// with are one point.
constexpr double kSamePoint = 0.0005;

bool SamePoint(Vec3 a, Vec3 b) {
  return std::fabs(a.x - b.x) <= kSamePoint && std::fabs(a.y - b.y) <= kSamePoint &&
         std::fabs(a.z - b.z) <= kSamePoint;
}

// A point as its record holds it: 32-bit floats.
Vec3 Stored(Vec3 point) {
  return {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
}

std::string PointText(Vec3 point) {
  return "(" + NumberText(static_cast<float>(point.x)) + ", " + NumberText(static_cast<float>(point.y)) + ", " +
         NumberText(static_cast<float>(point.z)) + ")";
}

// The label as the next open reads it, in the case it is matched in.
std::string MatchedLabel(const CPipeRow& row) {
  std::string label = WithoutTrailingSpaces(std::string(row.GetLabel()).substr(0, row_record::kLabelLength));
  for (char& c : label) c = AsciiUpper(c);
  return label;
}

struct FirstOfLabel {
  const CPipeRow* row;
  Vec3 point;
  bool isPlainPoint;  // not a bend: only a plain point starts a chain of repeats
};

}  // namespace

void FindRepeatedLabelLosses(const SaveLossScan& scan, SaveLossList& losses) {
  const auto* globals = HeldObject<CPipeGlobals>(scan.inventory, kGlobalsId, PipeGlobals);
  const bool absolute = globals && globals->GetCoordAbsolute() != 0;
  std::unordered_map<std::string, FirstOfLabel> firstOfLabel;
  Vec3 previous;
  // The points as a save of the model as it opens again resolves them.
  for (const CPipeRow* row : scan.rows) {
    const char kind = LetterOfKind(row->GetKind());
    if (kind == row_kind::kComment) continue;
    const bool isBend = HeldObject<CPipeCenter>(scan.inventory, row->GetCenterId(), PipeCenter) != nullptr;
    const bool relative = (isBend || kind != row_kind::kFrom) && !absolute;
    const Vec3 texts = PointOfTexts(row->GetCoord(1), row->GetCoord(2), row->GetCoord(3));
    Vec3 point = Stored(relative ? previous + texts : texts);
    const std::string label = MatchedLabel(*row);
    if (!label.empty()) {
      auto [first, isFirst] = firstOfLabel.emplace(label, FirstOfLabel{row, point, !isBend});
      const FirstOfLabel& earlier = first->second;
      const bool givenAlike = WithoutTrailingSpaces(GivenText(*row, "label", row->GetLabel())) ==
                              WithoutTrailingSpaces(GivenText(*earlier.row, "label", earlier.row->GetLabel()));
      if (!isFirst && !isBend && earlier.isPlainPoint) {
        const std::string whichSave = row->IsRepeatedLabel()
                                          ? ", so the save"
                                          : ": the next open reads it as a repeat of that row, and a save after it";
        if (givenAlike && !SamePoint(point, earlier.point))
          losses.Add(*row, "label", LossMerged,
                     "its label is that of " + DescribeObject(*earlier.row) + whichSave + " puts it at that row's point " +
                         PointText(earlier.point) + ", not at " + PointText(point) +
                         " where its coordinates put it (and the rows after it move with it)");
        point = earlier.point;
      }
    }
    previous = point;
  }
}

}  // namespace tarvex
