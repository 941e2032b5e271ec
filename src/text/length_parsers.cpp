#include "text/length_parsers.h"

#include <cmath>
#include <optional>

#include "tarvexpipedb/pipe_units.h"
#include "tarvexpipedb/units_record.h"
#include "store/byte_order.h"
#include "store/model_state.h"
#include "text/ascii.h"
#include "text/matching.h"
#include "text/number_parsers.h"

namespace tarvex {
namespace {

// The pieces of one feet-and-inch text; absent pieces are 0. A number that
// carries no mark is `bare`: feet to ParseFeetInches, inches to
// ParseInchFraction.
struct FeetInchParts {
  double sign = 1;
  double bare = 0;
  double feet = 0;
  double inches = 0;
  double numerator = 0;
  double denominator = 1;
};

bool StartsNumber(char c) { return IsAsciiDigit(c) || c == '.'; }

// The number at `at` and the spaces after it; nothing when no number starts
// there or it is too large for a double (whose infinity would turn a
// fraction of two such numbers into a NaN).
std::optional<double> ReadNumber(const char*& at) {
  if (!StartsNumber(*at)) return std::nullopt;
  int32_t ignored = 0;
  int used = 0;
  double value = ParseDecimalDigits(at, ignored, used);
  if (std::isinf(value)) return std::nullopt;
  at = SkipSpaces(at + used);
  return value;
}

class FeetInchReader {
 public:
  FeetInchReader(const char* text, int32_t& error) : at_(SkipSpaces(text)), error_(error) { error_ = 0; }

  FeetInchParts Read() {
    if (*at_ == '\0') return parts_;
    if (*at_ == '+' || *at_ == '-') {
      parts_.sign = *at_ == '-' ? -1 : 1;
      at_ = SkipSpaces(at_ + 1);
    }
    std::optional<double> read = ReadNumber(at_);
    if (!read) return Fail(1);
    const double number = *read;
    switch (*at_) {
      case '\0':
        parts_.bare = number;
        return parts_;
      case '\'':
        parts_.feet = number;
        return AfterFeetMark();
      case '"':
        parts_.inches = number;
        ++at_;
        return AfterInchMark();
      case '/':
        parts_.numerator = number;
        ++at_;
        return Denominator();
      default:
        return Fail(3);
    }
  }

 private:
  FeetInchParts AfterFeetMark() {
    at_ = SkipSpaces(at_ + 1);
    if (*at_ == '\0') return parts_;
    std::optional<double> inches = ReadNumber(at_);
    if (!inches) return Fail(4);
    parts_.inches = *inches;
    if (*at_ == '\0') return parts_;
    if (*at_ != '"') return Fail(6);
    ++at_;
    return AfterInchMark();
  }

  FeetInchParts AfterInchMark() {
    at_ = SkipSpaces(at_);
    if (*at_ == '\0') return parts_;
    std::optional<double> numerator = ReadNumber(at_);
    if (!numerator) return Fail(7);
    parts_.numerator = *numerator;
    if (*at_ != '/') return Fail(9);
    ++at_;
    return Denominator();
  }

  FeetInchParts Denominator() {
    at_ = SkipSpaces(at_);
    std::optional<double> denominator = ReadNumber(at_);
    if (!denominator) return Fail(10);
    parts_.denominator = *denominator;
    if (parts_.denominator == 0) return Fail(12);
    if (*at_ != '\0') return Fail(13);
    return parts_;
  }

  FeetInchParts Fail(int32_t code) {
    error_ = code;
    return FeetInchParts{};
  }

  const char* at_;
  int32_t& error_;
  FeetInchParts parts_;
};

double Fraction(const FeetInchParts& parts) { return parts.numerator / parts.denominator; }

bool InputSystemIsEnglish() {
  return ReadWord(State().header.modelHeader.data() + model_header::kInputUnits) == TarvexPipeDb::English;
}

}  // namespace

double ParseFeetInches(const char* text, int32_t& error) {
  FeetInchParts parts = FeetInchReader(text, error).Read();
  return parts.sign * ((Fraction(parts) + parts.inches) / 12 + parts.feet + parts.bare);
}

float ParseInchFraction(const char* text, int32_t& error) {
  FeetInchParts parts = FeetInchReader(text, error).Read();
  return static_cast<float>(parts.bare + parts.inches + Fraction(parts));
}

double ParseLength(const char* text, int32_t& error) {
  double value = ParseReal(text, error);
  if (error == 0) return value;
  value = ParseFeetInches(text, error);
  if (error != 0) return 0;
  const UNITS* units = State().inputUnits;
  // The table's first factor is the float nearest to 1/12, used as stored.
  if (units != nullptr && InputSystemIsEnglish()) return value / units->entries[0].factor;
  return value;
}

double ParseBendRadius(const char* text, int32_t& error) {
  double value = ParseLength(text, error);
  if (error != 0) {
    error = 0;
    if (MatchAbbreviation("long", text)) return -1.5;
    if (MatchAbbreviation("short", text)) return -1.0;
    error = 20;
    return 0;
  }
  if (!(value > 0)) {
    error = 21;
    return 0;
  }
  return value;
}

}  // namespace tarvex
