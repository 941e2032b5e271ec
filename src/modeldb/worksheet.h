#pragma once
// The temperature/pressure worksheet of the model database: for each load
// case, under its label, seven temperatures and three pressures as doubles.
// Entries are found by label (numbered_entries.h) in the current model
// database; while none is open nothing is found and nothing written.
#include <array>
#include <optional>
#include <string_view>

namespace tarvex {

// The worksheet's stand-in for a value that was not given.
inline constexpr double kWorksheetNoValue = 2147480000.0;

struct WorksheetValues {
  std::array<double, 7> temperatures{};
  std::array<double, 3> pressures{};
};

// The entry of the label (trailing spaces do not count, case does). Its
// loads run from 0 up to the first one without a temperature; values past
// them are 0. A temperature stored as kWorksheetNoValue reads as a NaN, a
// pressure stored so as 0.
std::optional<WorksheetValues> FindWorksheetEntry(std::string_view label);

// Stores all ten values under the label's entry (a new one at the first free
// number when the label has none), a NaN as kWorksheetNoValue.
void WriteWorksheetEntry(std::string_view label, const WorksheetValues& values);

}  // namespace tarvex
