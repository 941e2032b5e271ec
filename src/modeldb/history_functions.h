#pragma once
// The user time-history functions at full precision in the model database:
// for each function, under its name, a point count and the time and value of
// each point. Functions are found by name (numbered_entries.h) in the current
// model database; while none is open nothing is found and nothing written.
#include <array>
#include <optional>
#include <string_view>

#include "tarvexpipedb/pipe_user_tables.h"

namespace tarvex {

struct HistoryFunctionPoints {
  static constexpr int kMaxPoints = CPipeHistoryUser::kMaxPoints;
  int count = 0;  // 0 .. kMaxPoints
  std::array<double, kMaxPoints> times{};
  std::array<double, kMaxPoints> values{};
};

// The function of the name (trailing spaces do not count, case does): its
// stored count, cut to 0 .. kMaxPoints, and that many points; a point whose
// time or value is absent reads as 0.
std::optional<HistoryFunctionPoints> FindHistoryFunction(std::string_view name);

// Stores the name, the count (cut to 0 .. kMaxPoints) and that many points
// under the name's function, a new one at the first free number when the
// name has none. Points beyond the count that an earlier write left stay in
// the database; the count bounds what is read.
void WriteHistoryFunction(std::string_view name, const HistoryFunctionPoints& points);

}  // namespace tarvex
