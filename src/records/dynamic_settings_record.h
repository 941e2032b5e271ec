#pragma once
// The records of the dynamic load settings. Every one is a continuation
// record ('*', continuation_record.h) named by a ModelHeader word
// (settings_header in store/header_layout.h); these are the offsets of the
// values inside them. Numbers are 9-byte number fields, integers "%8d" texts
// in the same fields.
#include "records/continuation_record.h"

namespace tarvex {

// One record per seismic, wind and response case m: its three values.
namespace case_record {
inline constexpr int kA = continuation_record::Field(0);
inline constexpr int kB = continuation_record::Field(1);
inline constexpr int kC = continuation_record::Field(2);
}  // namespace case_record

// The record of word 900; the tables fill all eight fields of theirs.
namespace harmonic_record {
inline constexpr int kInteger = continuation_record::Field(0);
inline constexpr int kReal1 = continuation_record::Field(3);
inline constexpr int kReal2 = continuation_record::Field(4);
inline constexpr int kTableSize = continuation_record::kFieldCount;
}  // namespace harmonic_record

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
}  // namespace history_load_record

// The records of words 940 (eight values) and 942 (pitch cases 1-4).
namespace pitch_record {
inline constexpr int kValueCount = continuation_record::kFieldCount;
inline constexpr int kCaseCount = 4;
constexpr int First(int n) { return 4 + 18 * n; }
constexpr int Second(int n) { return 13 + 18 * n; }
}  // namespace pitch_record

}  // namespace tarvex
