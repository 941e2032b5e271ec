#pragma once
// The no-value marker: a float member whose value was not given holds this
// quiet NaN (bits 0x7FC00000). A save writes it as a blank field and a
// blank field reads as it; where the save computes a value (a reducer's
// weight), it computes it only for a member holding no value. Test for it
// with IsNoValue or std::isnan: any NaN counts, and a NaN equals nothing,
// itself included.
#include <cmath>
#include <limits>

namespace TarvexPipeDb {

inline constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();

inline bool IsNoValue(float value) { return std::isnan(value); }

}  // namespace TarvexPipeDb
