#pragma once
// The records of the user tables: a user spectrum record ('?') with the
// heads of its two column chains, and the time-history records ('>') that
// hold a function's points three at a time. The spectrum columns live in
// continuation records (continuation_record.h), row r in field r mod 8 of
// the (r div 8)-th record of each chain. Shared by the user tables' readers
// and writers (translation/settings/user_spectra.cpp, user_histories.cpp)
// and the tool's warnings; the prose is doc/dynamic-settings-records.md.
#include <cstdint>

#include "store/record.h"
#include "store/record_layout.h"
#include "store/record_links.h"

namespace tarvex {

namespace user_spectrum_record {
inline constexpr int8_t kType = 63;  // '?'
inline constexpr int kLabel = 2;     // at most 8 characters and a NUL
inline constexpr int kLabelWidth = 9;
inline constexpr int kLabelLength = 8;
inline constexpr int kKind = 11;     // spectrumKind, a signed byte
inline constexpr int kNextSpectrum = spectrum_links::kNextSpectrum;
inline constexpr int kFirstColumn = spectrum_links::kFirstColumn;    // chain head
inline constexpr int kSecondColumn = spectrum_links::kSecondColumn;  // chain head
static_assert(FieldsFillRecord({{record_common::kType, 1}, Unnamed(1, 1), {kLabel, kLabelWidth}, {kKind, 1},
                                {kNextSpectrum, 2}, {kFirstColumn, 2}, {kSecondColumn, 2}, Unnamed(18, 79)}));
}  // namespace user_spectrum_record

namespace user_history_record {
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
inline constexpr int kNumberWidth = 9;
static_assert(FieldsFillRecord({{record_common::kType, 1}, Unnamed(1, 1), {kNextRecord, 2}, {kNextFunction, 2},
                                {kLabel, kLabelWidth}, {Time(0), kNumberWidth}, {Value(0), kNumberWidth},
                                {Time(1), kNumberWidth}, {Value(1), kNumberWidth}, {Time(2), kNumberWidth},
                                {Value(2), kNumberWidth}, Unnamed(69, 79)}));
}  // namespace user_history_record

}  // namespace tarvex
