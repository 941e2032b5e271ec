#include "pcf/pcf_numbers.h"

#include <charconv>
#include <cmath>

#include "text/c_number_format.h"

namespace pipedb::pcf {
namespace {

// The fixed text without trailing zeros after the point, and without a
// minus before a zero.
std::string Stripped(std::string text) {
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

}  // namespace

std::string Decimal(double value, int decimals) {
  char buffer[64];
  if (tarvex::FormatFixed(buffer, sizeof buffer, value, decimals) < 0) {
    tarvex::FormatGeneral(buffer, sizeof buffer, value, 6);
    return buffer;
  }
  return Stripped(buffer);
}

std::string ShownLength(double value, LengthUnit unit) {
  return Decimal(value) + (unit == LengthUnit::Millimetre ? " mm" : " in");
}

std::optional<double> ParsedDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<std::string> FittedDecimal(double value, int width) {
  if (!std::isfinite(value) || std::abs(value) >= 1e18) return std::nullopt;
  char buffer[64];
  for (int decimals = width; decimals >= 0; --decimals) {
    if (tarvex::FormatFixed(buffer, sizeof buffer, value, decimals) < 0) continue;
    std::string text = Stripped(buffer);
    if (static_cast<int>(text.size()) <= width) return text;
  }
  return std::nullopt;
}

}  // namespace pipedb::pcf
