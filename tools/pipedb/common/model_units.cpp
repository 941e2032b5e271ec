#include "common/model_units.h"

#include <cstring>

#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_types.h"

namespace pipedb {

const char* UnitSystemName(int system) {
  switch (system) {
    case TarvexPipeDb::English: return "English";
    case TarvexPipeDb::Metric: return "Metric";
    case TarvexPipeDb::SI: return "SI";
    case TarvexPipeDb::Custom: return "Custom";
    default: return "unknown";
  }
}

ModelUnits::ModelUnits(int system)
    : system_(system),
      table_(CPipeGlobalUnits::GetSingleton().GetGlobalUnits(static_cast<TarvexPipeDb::TarvexPipeUnits>(system))) {}

std::string ModelUnits::Label(int entry) const {
  if (!table_ || entry < 0 || entry >= TARVEX_UNIT_ENTRIES) return "";
  const char* label = table_->entries[entry].label;
  std::string text(label, strnlen(label, TARVEX_UNIT_LABEL_SIZE));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

double ModelUnits::Factor(int entry) const {
  if (!table_ || entry < 0 || entry >= TARVEX_UNIT_ENTRIES) return 1;
  return table_->entries[entry].factor;
}

ModelUnits InputUnitsOf(const CObjectInventory& inventory) {
  const auto* units = dynamic_cast<const CPipeUnits*>(inventory.GetObjectById(TarvexPipeDb::kUnitsId, TarvexPipeDb::PipeUnits));
  return ModelUnits(units ? units->GetInputUnits() : 0);
}

}  // namespace pipedb
