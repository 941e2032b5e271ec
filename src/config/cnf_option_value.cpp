#include "config/cnf_option_value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tarvex {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Moves past the digits at `at`; answers how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& at) {
  std::size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at - start;
}

void SkipSign(std::string_view text, std::size_t& at) {
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
}

// from_chars reads no leading '+'.
std::string_view WithoutPlus(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}

}  // namespace

std::optional<int32_t> ParseOptionInteger(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  text.remove_prefix(at);
  at = 0;
  SkipSign(text, at);
  if (SkipDigits(text, at) == 0 || at != text.size()) return std::nullopt;
  std::string_view number = WithoutPlus(text);
  int32_t value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

std::optional<float> ParseOptionFloat(std::string_view text) {
  std::size_t at = 0;
  SkipSign(text, at);
  std::size_t digits = SkipDigits(text, at);
  if (at < text.size() && text[at] == '.') {
    ++at;
    digits += SkipDigits(text, at);
  }
  if (digits == 0) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    SkipSign(text, at);
    if (SkipDigits(text, at) == 0) return std::nullopt;
  }
  if (at != text.size()) return std::nullopt;
  std::string_view number = WithoutPlus(text);
  double value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace tarvex
