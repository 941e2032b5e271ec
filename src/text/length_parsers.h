#pragma once
// Readers of lengths as people type them: plain numbers, and the feet-and-
// inch notation with ' as feet mark and " as inch mark (5' 6" 1/2). Each
// returns its value and sets `error` (0 on success); on any error the value
// is 0. Error codes of the notation: 1 no number at the start, 3 an unknown
// character after the first number, 4 no number after the feet mark, 6 no
// inch mark after the inches, 7 no number after the inch mark, 9 no '/' in
// the fraction, 10 no denominator, 12 a zero denominator, 13 anything but
// spaces after the fraction. A number too large for a double is no number.
#include <cstdint>

namespace tarvex {

// The notation's value in feet; a number without a mark counts as feet.
double ParseFeetInches(const char* text, int32_t& error);
// The notation's inches: no sign (a leading one is skipped), feet do not
// count, a number without a mark counts as inches, a fraction is added.
float ParseInchFraction(const char* text, int32_t& error);
// A plain number as it is; otherwise the notation, turned from feet into
// inches when the model's input system is English and an input unit table
// is selected.
double ParseLength(const char* text, int32_t& error);
// A positive length, or -1.5 for "long" and -1.0 for "short" (abbreviations
// allowed). Codes: 20 neither a length nor a word, 21 a length not above 0.
double ParseBendRadius(const char* text, int32_t& error);

}  // namespace tarvex
