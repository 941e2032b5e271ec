#pragma once
// The load-combination record (type '='), named by the ModelHeader word at
// offset 690: up to 12 combinations, each a 32-bit case mask and the index
// of its first factor-text record. Files from older programs hold the
// older form, told apart by a clear layout bit in the flag word. Shared by
// the load-combination table's reader and writer
// (translation/load_combinations/load_combination_table.cpp) and the
// store's own upgrade of the older form (model_file_upgrades.cpp), which is
// why it lives in the store; the prose is doc/load-combinations.md.
#include <cstdint>

#include "store/record.h"
#include "store/record_layout.h"
#include "store/record_links.h"

namespace tarvex {

inline constexpr int kMaxLoadCombinations = load_combination_links::kMaxCount;

namespace load_combo_record {
inline constexpr int8_t kRecordType = record_type::kLoadCombination;
inline constexpr int kCount = load_combination_links::kCount;  // byte: combinations in use, 0 .. 12
inline constexpr int kFlags = 2;                // word
inline constexpr int16_t kRegenerateFlag = 2;   // the combinations are defaults
inline constexpr int16_t kCurrentLayoutFlag = 4;
inline constexpr int kEntrySize = load_combination_links::kFactorChainStride;
// Combination i: its 32-bit case mask and the word naming its factor chain.
constexpr int CaseMask(int i) { return 8 + kEntrySize * i; }
constexpr int FactorChain(int i) { return load_combination_links::kFirstFactorChain + kEntrySize * i; }
// Combination i takes bytes 8 + 6i .. 13 + 6i: its mask, then its chain.
static_assert(FactorChain(0) == CaseMask(0) + 4 && CaseMask(1) == FactorChain(0) + 2);
static_assert(FieldsFillRecord({{record_common::kType, 1}, {kCount, 1}, {kFlags, 2}, Unnamed(4, 7),
                                {CaseMask(0), kMaxLoadCombinations * kEntrySize}}));
}  // namespace load_combo_record

// The older form: the count at byte 10 and twelve 4-byte case masks from
// byte 12, without factor chains.
namespace older_load_combo_record {
inline constexpr int kCount = 10;
constexpr int CaseMask(int i) { return 12 + 4 * i; }
// The flag word is the current form's (its layout bit clear).
static_assert(FieldsFillRecord({{record_common::kType, 1}, Unnamed(1, 1), {load_combo_record::kFlags, 2}, Unnamed(4, 9),
                                {kCount, 1}, Unnamed(11, 11), {CaseMask(0), 4 * kMaxLoadCombinations},
                                Unnamed(60, 79)}));
}  // namespace older_load_combo_record

}  // namespace tarvex
