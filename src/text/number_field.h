#pragma once
// Numbers written into the fixed-width number fields of records.
#include <cstddef>

namespace tarvex {

// Writes the value as the shortest-precision text (printf general style,
// precision 7 down to 1, three-digit exponents) that is shorter than `size`
// characters, shortening a text that is too long by dropping the exponent's
// leading zeros and a leading zero before the decimal point. The no-value
// marker, and 0 when `blankIfZero` is set, give size - 1 spaces. When no
// precision fits the text is empty and the result false. Never pads.
bool FormatNumberField(float value, char* buffer, size_t size, bool blankIfZero);

}  // namespace tarvex
