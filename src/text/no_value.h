#pragma once
// The no-value marker (tarvexpipedb/no_value.h), with exactly the bits that
// stored files and callers know: written as a blank field, a blank field
// reads as it. Test for it with IsNoValue (any NaN counts).
#include <bit>
#include <cstdint>

#include "tarvexpipedb/no_value.h"

namespace tarvex {

inline constexpr uint32_t kNoValueBits = 0x7FC00000u;
static_assert(std::bit_cast<uint32_t>(TarvexPipeDb::kNoValue) == kNoValueBits);

inline float NoValue() { return TarvexPipeDb::kNoValue; }
inline bool IsNoValue(float value) { return TarvexPipeDb::IsNoValue(value); }

}  // namespace tarvex
