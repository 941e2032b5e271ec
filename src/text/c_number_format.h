#pragma once
// The printf number styles of the "C" locale, without printf: the texts do
// not depend on the process locale. Exponents carry a sign and at least
// three digits (1e-008, 1.5e+010), as the model files have always stored
// them. Each call writes a NUL-terminated text into `out` and returns its
// length, or -1 (and an empty text) when it does not fit in `size` bytes.
#include <cstddef>

namespace tarvex {

// %.<precision>g
int FormatGeneral(char* out, size_t size, double value, int precision);
// %.<decimals>f
int FormatFixed(char* out, size_t size, double value, int decimals);
// %.<decimals>e
int FormatExponent(char* out, size_t size, double value, int decimals);
// %lld
int FormatInteger(char* out, size_t size, long long value);

}  // namespace tarvex
