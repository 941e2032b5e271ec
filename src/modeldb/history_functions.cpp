#include "modeldb/history_functions.h"

#include <algorithm>

#include "modeldb/numbered_entries.h"

namespace tarvex {
namespace {

int PointsTaken(int count) { return std::clamp(count, 0, HistoryFunctionPoints::kMaxPoints); }

}  // namespace

std::optional<HistoryFunctionPoints> FindHistoryFunction(std::string_view name) {
  const std::optional<EntrySearch> search = SearchNumberedEntry(NumberedFamily::kHistoryFunction, name);
  if (!search || !search->matched) return std::nullopt;
  HistoryFunctionPoints points;
  points.count = PointsTaken(ReadEntryInteger(HistoryCountKey(search->number)).value_or(0));
  for (int point = 0; point < points.count; ++point) {
    points.times[point] = ReadEntryDouble(HistoryTimeKey(search->number, point)).value_or(0.0);
    points.values[point] = ReadEntryDouble(HistoryValueKey(search->number, point)).value_or(0.0);
  }
  return points;
}

void WriteHistoryFunction(std::string_view name, const HistoryFunctionPoints& points) {
  const int number = WriteNumberedEntryName(NumberedFamily::kHistoryFunction, name);
  if (number == 0) return;
  const int count = PointsTaken(points.count);
  WriteEntryInteger(HistoryCountKey(number), count);
  for (int point = 0; point < count; ++point) {
    WriteEntryDouble(HistoryTimeKey(number, point), points.times[point]);
    WriteEntryDouble(HistoryValueKey(number, point), points.values[point]);
  }
}

}  // namespace tarvex
