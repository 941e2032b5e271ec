#pragma once
// The continuation record ('*', type 42) that materials, element data, load
// combinations and the analysis settings use for the values that do not fit
// their main record: eight 9-byte fields from byte 4. Where records are
// chained, bytes 2-3 name the next one; element data and materials leave
// them 0. Shared by every family that reads or writes one (record_fields.h,
// column_chains.h, the material, element-data, load-combination and
// settings translations) and the tool's check; the prose is
// doc/dynamic-settings-records.md (its continuation chains).
#include <cstdint>

#include "store/record_layout.h"

namespace tarvex::continuation_record {
inline constexpr int8_t kType = 42;
inline constexpr int kFieldCount = 8;
inline constexpr int kFirstField = 4;
inline constexpr int kFieldWidth = 9;
// Byte offset of field i (0 .. 7): 4, 13, 22, 31, 40, 49, 58, 67.
constexpr int Field(int i) { return kFirstField + kFieldWidth * i; }
inline constexpr int kNext = 2;  // word: the next record of a chain (kChainNext)
static_assert(FieldsFillRecord({{record_common::kType, 1}, Unnamed(1, 1), {kNext, 2},
                                {kFirstField, kFieldCount * kFieldWidth}, Unnamed(76, 79)}));
}  // namespace tarvex::continuation_record
