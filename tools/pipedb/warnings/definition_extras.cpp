#include "warnings/definition_extras.h"

#include <array>
#include <cmath>
#include <optional>

#include "common/output.h"
#include "document/member_values.h"
#include "records/definition_record.h"
#include "records/record_fields.h"
#include "records/row_record.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_cnf.h"
#include "tarvexpipedb/text_helpers.h"
#include "translation/piping/label_index.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;
using tarvex::RecordView;
namespace rr = tarvex::row_record;
namespace dr = tarvex::definition_record;
namespace comp = tarvex::companion_record;

bool OptionIsOn(const CObjectInventory& inventory) {
  auto* cnf = dynamic_cast<const CPipeCNF*>(inventory.GetObjectById(kCnfId, PipeCNF));
  return cnf && cnf->GetBendSchedule() == 1;
}

nlohmann::json DroppedWarning(const std::string& label, const std::string& text, float value) {
  return {{"kind", "dropped"},
          {"typeName", "PipeDef"},
          {"labels", {Latin1ToUtf8(label)}},
          {"extraText", Latin1ToUtf8(text)},
          {"extraValue", FloatValue(value)},
          {"message", "definition " + Quoted(Latin1ToUtf8(label)) +
                          ": its extra text and value (extraText, extraValue) are not kept, as the "
                          "configuration option \"bendschedule\" is off"}};
}

}  // namespace

nlohmann::json DroppedDefinitionExtras(const StoredModel& model, const CObjectInventory& inventory) {
  nlohmann::json warnings = nlohmann::json::array();
  if (OptionIsOn(inventory)) return warnings;
  tarvex::LabelIndex seen;
  int entries = std::min(model.RowCount(), static_cast<int>(model.rowIndexTable.size()) - 1);
  for (int entry = 1; entry <= entries; ++entry) {
    auto row = StoredRecord(model, model.rowIndexTable[static_cast<size_t>(entry)], {rr::kPointType, rr::kBendType});
    if (!row) continue;
    auto definition = StoredRecord(model, RecordView(row->data()).Word(rr::kDefinition), {dr::kType});
    if (!definition) continue;
    RecordView record(definition->data());
    std::string label = record.Text(dr::kLabel, dr::kLabelWidth);
    if (seen.Find(label)) continue;
    seen.Set(label, 1);
    auto companion = StoredRecord(model, record.GetSplitIndex(), {comp::kType});
    if (!companion) continue;
    // Read as an open reads them with the option on.
    std::string text = RecordView(companion->data()).Text(comp::kExtraText, comp::kExtraTextRead);
    float value = tarvex::ReadBlankAllowedField(RecordView(companion->data()), comp::kExtraValue);
    if (IsEmptyString(text.c_str()) && std::isnan(value)) continue;
    warnings.push_back(DroppedWarning(label, text, value));
  }
  return warnings;
}

}  // namespace pipedb
