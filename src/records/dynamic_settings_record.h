#pragma once
// The records of the dynamic load settings. Every one is a continuation
// record ('*', continuation_record.h, whose layout covers the 80 bytes)
// named by a ModelHeader word (settings_header in store/header_layout.h);
// these are the offsets of the values inside its fields. Numbers are 9-byte
// number fields, integers "%8d" texts in the same fields. Shared by the
// settings' readers and writers (translation/settings/), the analysis of the
// load cases and the tool's check; the prose is
// doc/dynamic-settings-records.md.
#include "records/continuation_record.h"

namespace tarvex {

// One record per seismic, wind and response case m: its three values.
namespace case_record {
inline constexpr int kA = continuation_record::Field(0);
inline constexpr int kB = continuation_record::Field(1);
inline constexpr int kC = continuation_record::Field(2);
}  // namespace case_record

// The record of word 900; the tables fill all eight fields of theirs.
namespace harmonic_settings_record {
inline constexpr int kInteger = continuation_record::Field(0);
inline constexpr int kReal1 = continuation_record::Field(3);
inline constexpr int kReal2 = continuation_record::Field(4);
inline constexpr int kTableSize = continuation_record::kFieldCount;
}  // namespace harmonic_settings_record

// The wind profile: pairs in the fields of its two chains, at most 20.
namespace wind_profile {
inline constexpr int kMaxPairs = 20;
}  // namespace wind_profile

// The records of words 892 (values) and 894 (factors and names).
namespace history_load_record {
inline constexpr int kIntegers[3] = {continuation_record::Field(0), continuation_record::Field(1),
                                     continuation_record::Field(2)};
inline constexpr int kReal1 = continuation_record::Field(3);
inline constexpr int kReal2 = continuation_record::Field(4);
constexpr int Factor(int n) { return 4 + 18 * n; }
constexpr int Name(int n) { return 13 + 18 * n; }  // 8 characters and a NUL
inline constexpr int kNameWidth = 9;
inline constexpr int kNameCount = 3;
// Factor n and name n are the fields 2n and 2n + 1.
static_assert(Factor(1) == continuation_record::Field(2) && Name(1) == continuation_record::Field(3) &&
              kNameWidth == continuation_record::kFieldWidth);
}  // namespace history_load_record

// The records of words 940 (eight values) and 942 (pitch cases 1-4).
namespace pitch_record {
inline constexpr int kValueCount = continuation_record::kFieldCount;
inline constexpr int kCaseCount = 4;
constexpr int First(int n) { return 4 + 18 * n; }
constexpr int Second(int n) { return 13 + 18 * n; }
// Case n's two values are the fields 2n and 2n + 1.
static_assert(First(3) == continuation_record::Field(6) && Second(3) == continuation_record::Field(7));
}  // namespace pitch_record

}  // namespace tarvex
