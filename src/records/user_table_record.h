#pragma once
// The records of the user tables: a user spectrum record ('?') with the
// heads of its two column chains, and the time-history records ('>') that
// hold a function's points three at a time. The spectrum columns live in
// continuation records (continuation_record.h), row r in field r mod 8 of
// the (r div 8)-th record of each chain.
#include <cstdint>

#include "store/record_links.h"
#include "tarvexpipedb/pipe_user_tables.h"

namespace tarvex {

namespace spectrum_record {
inline constexpr int8_t kType = 63;  // '?'
inline constexpr int kLabel = 2;     // at most 8 characters and a NUL
inline constexpr int kLabelWidth = 9;
inline constexpr int kLabelLength = 8;
inline constexpr int kKind = 11;     // spectrumKind, a signed byte
inline constexpr int kNextSpectrum = spectrum_links::kNextSpectrum;
inline constexpr int kFirstColumn = spectrum_links::kFirstColumn;    // chain head
inline constexpr int kSecondColumn = spectrum_links::kSecondColumn;  // chain head
}  // namespace spectrum_record

namespace history_record {
inline constexpr int8_t kType = 62;  // '>'
inline constexpr int kNextRecord = history_links::kNextRecord;      // of the same function
inline constexpr int kNextFunction = history_links::kNextFunction;  // in a function's first record
inline constexpr int kLabel = 6;     // repeated in every record of the function
inline constexpr int kLabelWidth = 9;
inline constexpr int kLabelLength = 8;
inline constexpr int kPointsPerRecord = 3;  // points 3g .. 3g+2 of group g
// The time and value of point 3g + k of the record's group g.
constexpr int Time(int k) { return 15 + 18 * k; }
constexpr int Value(int k) { return 24 + 18 * k; }
}  // namespace history_record

// The groups of three points that a save stores: 0 .. the highest group
// holding a time that is not 0.0 (a group of zero times before it too, so
// that the later points keep their place); -1 when there is none, and the
// function is then not stored.
inline int LastStoredHistoryGroup(const CPipeHistoryUser& function) {
  for (int point = CPipeHistoryUser::kMaxPoints - 1; point >= 0; --point)
    if (function.GetTime(point) != 0.0f) return point / history_record::kPointsPerRecord;
  return -1;
}

}  // namespace tarvex
