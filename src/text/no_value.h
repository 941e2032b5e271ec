#pragma once
// The no-value marker: a float member whose value was not given holds a
// quiet NaN with exactly these bits. It is written as a blank field and a
// blank field reads as it. Test for it with std::isnan (any NaN counts).
#include <bit>
#include <cmath>
#include <cstdint>

namespace tarvex {

inline constexpr uint32_t kNoValueBits = 0x7FC00000u;

inline float NoValue() { return std::bit_cast<float>(kNoValueBits); }
inline bool IsNoValue(float value) { return std::isnan(value); }

}  // namespace tarvex
