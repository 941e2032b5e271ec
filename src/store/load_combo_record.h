#pragma once
// The load-combination record (type '='), named by the ModelHeader word at
// offset 690: up to 12 combinations, each a 32-bit case mask and the index
// of its first factor-text record. Files from older programs hold the
// older form, told apart by a clear layout bit in the flag word.
#include <cstdint>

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
static_assert(FactorChain(0) == CaseMask(0) + 4);
static_assert(FactorChain(kMaxLoadCombinations - 1) + 2 == 80);
}  // namespace load_combo_record

// The older form: the count at byte 10 and twelve 4-byte case masks from
// byte 12, without factor chains.
namespace older_load_combo_record {
inline constexpr int kCount = 10;
constexpr int CaseMask(int i) { return 12 + 4 * i; }
static_assert(CaseMask(kMaxLoadCombinations - 1) + 4 == 60);
}  // namespace older_load_combo_record

}  // namespace tarvex
