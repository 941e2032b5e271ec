#include "warnings/damaged_links.h"

#include <set>
#include <string>

#include "common/output.h"
#include "records/centre_record.h"
#include "records/comment_record.h"
#include "records/continuation_record.h"
#include "records/definition_record.h"
#include "records/load_record.h"
#include "records/material_record.h"
#include "records/row_record.h"
#include "translation/element_data/element_data_kind.h"

namespace pipedb {
namespace {

using tarvex::RecordView;
namespace rr = tarvex::row_record;
namespace dr = tarvex::definition_record;
namespace comp = tarvex::companion_record;
namespace mr = tarvex::material_record;

std::string Num(long long value) { return std::to_string(value); }

// The warnings found so far. A badly damaged file could give thousands:
// the first kListed are listed, the rest counted in one last warning.
class Findings {
 public:
  static constexpr int kListed = 50;

  explicit Findings(const StoredModel& model) : model_(model) {}

  // `message()` is made only for a warning that is listed.
  template <class Message>
  void Add(int position, Message message) {
    if (static_cast<int>(warnings_.size()) < kListed) {
      // Member by member: from a braced list the JSON library first builds each
      // pair as an array of two and then copies it into the object.
      nlohmann::json& warning = warnings_.emplace_back(nlohmann::json::object());
      warning["kind"] = "damaged";
      warning["position"] = position;
      warning["message"] = message();
    } else if (omitted_++ == 0) {
      firstOmitted_ = position;
    }
  }
  // "record 999 (the store holds 32)" or "record 7 (of type 3)".
  std::string Describe(int index) const {
    if (index < 1 || index > model_.RecordsRead())
      return "record " + Num(index) + " (the store holds " + Num(model_.RecordsRead()) + ")";
    return "record " + Num(index) + " (of type " + Num(static_cast<int8_t>(model_.Record(index)[0])) + ")";
  }
  nlohmann::json Take() {
    if (omitted_ > 0)
      warnings_.push_back({{"kind", "damaged"},
                           {"position", firstOmitted_},
                           {"omitted", omitted_},
                           {"message", Num(omitted_) + " more damaged links, from position " + Num(firstOmitted_) +
                                           " on, are not listed"}});
    return std::move(warnings_);
  }

 private:
  const StoredModel& model_;
  nlohmann::json warnings_ = nlohmann::json::array();
  int omitted_ = 0;
  int firstOmitted_ = 0;
};

// Whether `index` names a stored record of the type (no copy made).
bool IsRecordOfType(const StoredModel& model, int index, int8_t type) {
  return index >= 1 && index <= model.RecordsRead() && static_cast<int8_t>(model.Record(index)[0]) == type;
}

std::string LabelOf(const RecordView& record, int offset, int width) {
  return Quoted(Latin1ToUtf8(record.Text(offset, width)));
}

// A row's link to a shared record: 0 is none; anything else must name a
// record of the type. The first time a record is met, `inside` checks the
// links of the record itself.
template <class Inside>
void CheckShared(const StoredModel& model, Findings& findings, int position, RecordView row, int word, int8_t type,
                 const char* what, std::set<int>& checked, Inside inside) {
  const int index = row.Word(word);
  if (index == 0) return;
  if (!IsRecordOfType(model, index, type)) {
    findings.Add(position, [&] {
      return "row at position " + Num(position) + ": its " + what + " link names " + findings.Describe(index) +
             ", no " + what + " record; the row is saved without a " + what;
    });
    return;
  }
  if (!checked.insert(index).second) return;
  auto record = StoredRecord(model, index, {type});
  inside(RecordView(record->data()));
}

// What rows and shared records have been met so far.
struct Met {
  std::set<int> sharedRecords;  // whose own links were checked
  std::set<int> rowIds;
};

void CheckRowId(Findings& findings, int position, RecordView row, Met& met) {
  const int id = row.Word(rr::kId);
  if (id < 1 || id > tarvex::kMaxRows)
    findings.Add(position, [&] {
      return "row at position " + Num(position) + ": its id " + Num(id) + " is outside 1 .. " + Num(tarvex::kMaxRows) +
             "; the save drops it";
    });
  else if (!met.rowIds.insert(id).second)
    findings.Add(position, [&] {
      return "row at position " + Num(position) + ": its id " + Num(id) + " is an earlier row's; the save drops it";
    });
}

void CheckRow(const StoredModel& model, Findings& findings, int position, RecordView row, Met& met) {
  CheckRowId(findings, position, row, met);
  std::set<int>& checked = met.sharedRecords;
  CheckShared(model, findings, position, row, rr::kDefinition, dr::kType, "definition", checked, [&](RecordView def) {
    const int companion = def.GetSplitIndex();
    if (companion != 0 && !IsRecordOfType(model, companion, comp::kType))
      findings.Add(position, [&] {
        return "definition " + LabelOf(def, dr::kLabel, dr::kLabelWidth) + ": its companion link names " +
               findings.Describe(companion) + "; its companion value is not kept";
      });
  });
  CheckShared(model, findings, position, row, rr::kMaterial, mr::kType, "material", checked, [&](RecordView material) {
    for (mr::TableLink link : mr::kReadOrder) {
      const int table = material.Word(link.word);
      if (table != 0 && !IsRecordOfType(model, table, tarvex::continuation_record::kType))
        findings.Add(position, [&] {
          return "material " + LabelOf(material, mr::kLabel, mr::kLabelWidth) + ": the table link at byte " +
                 Num(link.word) + " names " + findings.Describe(table) + "; that table is not kept";
        });
    }
  });
  CheckShared(model, findings, position, row, rr::kLoadCase, tarvex::load_record::kType, "load case", checked,
              [](RecordView) {});
  for (size_t slot = 0; slot < rr::kElementSlots.size(); ++slot) {
    const int index = row.Word(rr::kElementSlots[slot]);
    if (index == 0) continue;
    const bool inStore = index >= 1 && index <= model.RecordsRead();
    if (inStore && tarvex::FindKindByRecordType(static_cast<int8_t>(model.Record(index)[0]))) continue;
    findings.Add(position, [&] {
      return "row at position " + Num(position) + ": its element-data slot " + Num(slot + 1) + " names " +
             findings.Describe(index) + ", no element-data record; the row is saved without it";
    });
  }
  if (row.Type() == rr::kBendType) {
    const int centre = row.Word(rr::kBendCentre);
    if (!IsRecordOfType(model, centre, tarvex::centre_record::kType))
      findings.Add(position, [&] {
        return "bend at position " + Num(position) + ": its centre link names " + findings.Describe(centre) +
               ", no centre record; it is saved as a plain point";
      });
  }
}

}  // namespace

nlohmann::json DamagedLinkWarnings(const StoredModel& model) {
  Findings findings(model);
  Met met;
  const int entries = std::min(model.RowCount(), static_cast<int>(model.rowIndexTable.size()) - 1);
  for (int position = 1; position <= entries; ++position) {
    const int index = model.rowIndexTable[static_cast<size_t>(position)];
    auto record = StoredRecord(model, index, {rr::kPointType, rr::kBendType, tarvex::comment_record::kType});
    if (!record) {
      findings.Add(position, [&] {
        return "row-index entry " + Num(position) + " names " + findings.Describe(index) +
               ", no row or comment; the save drops it";
      });
      continue;
    }
    RecordView view(record->data());
    if (view.Type() != tarvex::comment_record::kType) CheckRow(model, findings, position, view, met);
  }
  return findings.Take();
}

}  // namespace pipedb
