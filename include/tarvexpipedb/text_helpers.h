#pragma once
// Conversions between the number texts of model records and floats, for
// host programs. A float holding the no-value marker (TarvexPipeDb::kNoValue,
// a quiet NaN) is a value that was not given; it is written as a blank text
// and a blank text reads as it. The texts never depend on the process locale: "1.33" is
// written and read as 1.33 whatever decimal separator the host has set.
#include <cstddef>

#include "tarvexpipedb/export.h"
#include "tarvexpipedb/no_value.h"

// True for a null pointer, an empty text or a text of spaces only (0x20;
// a tab is not blank).
TARVEX_API bool IsEmptyString(const char* text);

// Writes the value as the shortest text shorter than `size` characters
// (precision 7 down to 1, three-digit exponents: 1e-008); the no-value
// marker gives size - 1 spaces; a value that cannot be written in the field
// gives an empty text. The text is not padded.
TARVEX_API void FloatToString(float value, char* buffer, unsigned int size);

// The no-value marker for a blank text; otherwise the leading decimal number
// of the text, as atof reads it in the "C" locale (0 when there is none).
TARVEX_API float StringToFloat(const char* text);
