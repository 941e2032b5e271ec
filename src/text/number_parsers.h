#pragma once
// Strict readers of the numbers that people type into fields. Each returns
// its value and sets `error` (0 on success); on any error the value is 0.
// A blank text reads as 0 without error. Spaces are 0x20 only.
#include <cstdint>
#include <string_view>

namespace tarvex {

// [spaces] [sign [spaces]] digits [spaces]. Codes: 1 a non-digit in the
// number, 2 anything but spaces after it. Values beyond 32 bits saturate.
int32_t ParseInteger(const char* text, int32_t& error);

// [spaces] [sign [spaces]] digits [. digits] [spaces]
// [e|E [spaces] [sign [spaces]] digits] [spaces]. Codes: 1 a non-digit before
// the point, 2 after it, 3 in the exponent, 4 anything but spaces after the
// number. A sign alone, or "." alone, reads as 0.
double ParseReal(const char* text, int32_t& error);

// Digits with one optional decimal point, up to the first other character.
// Never fails (error is always 0); `used` is the number of characters read,
// the point included.
double ParseDecimalDigits(const char* text, int32_t& error, int& used);

// As atoi reads a number text: leading white space, an optional sign,
// digits, up to the first other character; 0 when there are no digits or the
// number does not fit in 32 bits.
int32_t LeadingInteger(std::string_view text);

}  // namespace tarvex
