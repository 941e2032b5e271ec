#include "modeldb/worksheet.h"

#include <cmath>
#include <limits>

#include "modeldb/numbered_entries.h"

namespace tarvex {
namespace {

double Stored(double value) { return std::isnan(value) ? kWorksheetNoValue : value; }

}  // namespace

std::optional<WorksheetValues> FindWorksheetEntry(std::string_view label) {
  const std::optional<EntrySearch> search = SearchNumberedEntry(NumberedFamily::kWorksheet, label);
  if (!search || !search->matched) return std::nullopt;
  WorksheetValues values;
  for (int load = 0; load < static_cast<int>(values.temperatures.size()); ++load) {
    const std::optional<double> temperature = ReadEntryDouble(WorksheetTemperatureKey(search->number, load));
    if (!temperature) break;
    values.temperatures[load] =
        *temperature == kWorksheetNoValue ? std::numeric_limits<double>::quiet_NaN() : *temperature;
    if (load < static_cast<int>(values.pressures.size())) {
      const std::optional<double> pressure = ReadEntryDouble(WorksheetPressureKey(search->number, load));
      if (pressure && *pressure != kWorksheetNoValue) values.pressures[load] = *pressure;
    }
  }
  return values;
}

void WriteWorksheetEntry(std::string_view label, const WorksheetValues& values) {
  const int number = WriteNumberedEntryName(NumberedFamily::kWorksheet, label);
  if (number == 0) return;
  for (int load = 0; load < static_cast<int>(values.temperatures.size()); ++load) {
    WriteEntryDouble(WorksheetTemperatureKey(number, load), Stored(values.temperatures[load]));
    if (load < static_cast<int>(values.pressures.size()))
      WriteEntryDouble(WorksheetPressureKey(number, load), Stored(values.pressures[load]));
  }
}

}  // namespace tarvex
