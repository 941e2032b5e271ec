#include "modeldb/model_value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace tarvex {
namespace {

// A number text may carry the blanks of a fixed-width field around it.
std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The whole text must be the number: "12abc" is no number.
template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
  text = TrimBlanks(text);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

std::optional<int32_t> WholeInteger(double number) {
  if (!std::isfinite(number) || number != std::trunc(number)) return std::nullopt;
  if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(number);
}

std::optional<int32_t> NarrowInteger(int64_t number) {
  if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(number);
}

template <typename Number>
std::string NumberText(Number number) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, number);
  return std::string(text, result.ptr);
}

}  // namespace

std::string ValueAsText(const ModelValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* integer = std::get_if<int64_t>(&value)) return NumberText(*integer);
  return NumberText(std::get<double>(value));
}

std::optional<int32_t> ValueAsInteger(const ModelValue& value) {
  if (const auto* integer = std::get_if<int64_t>(&value)) return NarrowInteger(*integer);
  if (const auto* real = std::get_if<double>(&value)) return WholeInteger(*real);
  const auto& text = std::get<std::string>(value);
  if (const auto integer = ParseWhole<int32_t>(text)) return integer;
  if (const auto real = ParseWhole<double>(text)) return WholeInteger(*real);
  return std::nullopt;
}

std::optional<double> ValueAsDouble(const ModelValue& value) {
  if (const auto* integer = std::get_if<int64_t>(&value)) return static_cast<double>(*integer);
  if (const auto* real = std::get_if<double>(&value)) return *real;
  return ParseWhole<double>(std::get<std::string>(value));
}

}  // namespace tarvex
