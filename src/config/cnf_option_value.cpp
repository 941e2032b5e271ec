#include "config/cnf_option_value.h"

#include <cmath>
#include <limits>
#include <string>

#include "text/number_parsers.h"

namespace tarvex {
namespace {

// The readers take an empty text, or a sign alone, for 0; an option value
// needs a digit.
bool HasDigit(std::string_view text) { return text.find_first_of("0123456789") != std::string_view::npos; }

}  // namespace

std::optional<int32_t> ParseOptionInteger(std::string_view text) {
  if (!HasDigit(text)) return std::nullopt;
  int32_t error = 0;
  int32_t value = ParseInteger(std::string(text).c_str(), error);
  if (error != 0) return std::nullopt;
  return value;
}

std::optional<float> ParseOptionFloat(std::string_view text) {
  const std::size_t exponent = text.find_first_of("eE");
  if (!HasDigit(text.substr(0, exponent))) return std::nullopt;
  int32_t error = 0;
  double value = ParseReal(std::string(text).c_str(), error);
  if (error != 0 || !(std::fabs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace tarvex
