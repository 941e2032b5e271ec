#include "text/number_parsers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "text/ascii.h"

namespace tarvex {
namespace {

// Exponents beyond this give infinity or 0 anyway; capping keeps the
// accumulation free of overflow.
constexpr int kExponentCap = 100000;

bool EndsToken(char c) { return c == '\0' || IsSpace(c); }

// A sign and the spaces after it; returns -1 or +1 and moves past them.
int ReadSign(const char*& at) {
  int sign = 1;
  if (*at == '+' || *at == '-') {
    sign = *at == '-' ? -1 : 1;
    at = SkipSpaces(at + 1);
  }
  return sign;
}

// The digits of a number as a mantissa and a power of ten. Digits beyond
// the 18 that a double's mantissa can use move the power instead of the
// mantissa, so no length of text makes the mantissa infinite, and the value
// scales by one power only: a text of many digits or a far exponent gives
// 0 or infinity, never the NaN of 0 times infinity.
class DecimalDigits {
 public:
  void AddWholeDigit(char digit) {
    if (mantissa_ < kFullMantissa) mantissa_ = mantissa_ * 10 + (digit - '0');
    else ++power_;
  }
  void AddFractionDigit(char digit) {
    if (mantissa_ >= kFullMantissa) return;
    mantissa_ = mantissa_ * 10 + (digit - '0');
    --power_;
  }
  // The digits times ten to the `exponent`.
  double Value(int exponent = 0) const {
    if (mantissa_ == 0) return 0;
    const int64_t power = power_ + exponent;
    return power >= 0 ? mantissa_ * std::pow(10.0, static_cast<double>(power))
                      : mantissa_ / std::pow(10.0, static_cast<double>(-power));
  }

 private:
  static constexpr double kFullMantissa = 1e17;
  double mantissa_ = 0;
  int64_t power_ = 0;
};

int32_t Fail(int32_t& error, int32_t code) {
  error = code;
  return 0;
}

}  // namespace

int32_t ParseInteger(const char* text, int32_t& error) {
  error = 0;
  const char* at = SkipSpaces(text);
  if (*at == '\0') return 0;
  int sign = ReadSign(at);
  // One past the largest magnitude, so that INT32_MIN stays reachable.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t magnitude = 0;
  for (; !EndsToken(*at); ++at) {
    if (!IsAsciiDigit(*at)) return Fail(error, 1);
    magnitude = std::min(magnitude * 10 + (*at - '0'), kLimit);
  }
  if (*SkipSpaces(at) != '\0') return Fail(error, 2);
  int64_t value = sign * magnitude;
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

double ParseReal(const char* text, int32_t& error) {
  error = 0;
  const char* at = SkipSpaces(text);
  if (*at == '\0') return 0;
  int sign = ReadSign(at);
  DecimalDigits digits;
  for (; !EndsToken(*at) && *at != '.' && *at != 'e' && *at != 'E'; ++at) {
    if (!IsAsciiDigit(*at)) return Fail(error, 1);
    digits.AddWholeDigit(*at);
  }
  if (*at == '.') {
    for (++at; !EndsToken(*at) && *at != 'e' && *at != 'E'; ++at) {
      if (!IsAsciiDigit(*at)) return Fail(error, 2);
      digits.AddFractionDigit(*at);
    }
  }
  at = SkipSpaces(at);
  int exponent = 0;
  if (*at == 'e' || *at == 'E') {
    at = SkipSpaces(at + 1);
    int exponentSign = ReadSign(at);
    for (; !EndsToken(*at); ++at) {
      if (!IsAsciiDigit(*at)) return Fail(error, 3);
      exponent = std::min(exponent * 10 + (*at - '0'), kExponentCap);
    }
    exponent *= exponentSign;
  }
  if (*SkipSpaces(at) != '\0') return Fail(error, 4);
  return sign * digits.Value(exponent);
}

double ParseDecimalDigits(const char* text, int32_t& error, int& used) {
  error = 0;
  const char* at = text;
  DecimalDigits digits;
  for (; IsAsciiDigit(*at); ++at) digits.AddWholeDigit(*at);
  if (*at == '.') {
    for (++at; IsAsciiDigit(*at); ++at) digits.AddFractionDigit(*at);
  }
  used = static_cast<int>(at - text);
  return digits.Value();
}

int32_t LeadingInteger(std::string_view text) {
  size_t start = text.find_first_not_of(" \t\n\v\f\r");
  if (start == std::string_view::npos) return 0;
  if (text[start] == '+') ++start;
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
  return error == std::errc() ? value : 0;
}

}  // namespace tarvex
