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

}  // namespace tarvex
