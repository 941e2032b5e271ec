#pragma once
// Numbers written left-justified into a field of a given width.
#include <cstddef>

namespace tarvex {

// Writes the value in fixed-point style with as many of `decimals` as the
// width leaves room for (%-W.Df), else truncated to an integer (%-Wld), else
// in exponent style with width - 6 decimals (%-W.Ne, three exponent digits),
// padded with spaces to `width` characters. Returns the number of characters
// written. The text may be longer than the width (an exponent, a rounding
// carry); a text that does not fit in `size` bytes is not cut but refused:
// the buffer then holds an empty text and the result is 0.
int FormatLeftJustified(char* buffer, size_t size, float value, int width, int decimals);

// As FormatLeftJustified, but the text is never longer than `width` and never
// empty: where that form runs past the width, fewer decimals are tried, and
// then the exponent style with a two-digit exponent and as many decimals as
// fit (123456789 in 8 characters is 1.23e+08). Returns the width, the text
// padded with spaces to it; only a width too small for any form of the value
// (below 5, or `size` not above the width) gives an empty text and 0.
int FormatLeftJustifiedWithin(char* buffer, size_t size, float value, int width, int decimals);

}  // namespace tarvex
