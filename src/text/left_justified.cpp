#include "text/left_justified.h"

#include <cmath>
#include <cstring>

#include "text/c_number_format.h"

namespace tarvex {
namespace {

// Beyond this a double no longer fits in a long long; %ld would have shown
// the truncated value, which the fixed style with no decimals shows as well.
constexpr double kLongLongLimit = 9.2e18;

int FormatTruncated(char* out, size_t size, double value) {
  double whole = std::trunc(value);
  if (std::fabs(whole) < kLongLongLimit) return FormatInteger(out, size, static_cast<long long>(whole));
  return FormatFixed(out, size, whole, 0);
}

int FormatUnpadded(char* out, size_t size, double value, int width, int decimals) {
  double magnitude = std::fabs(value);
  int room = value < 0 ? width - 1 : width;
  for (; decimals >= 0; --decimals) {
    if (std::pow(10.0, room - decimals - 1) > magnitude) return FormatFixed(out, size, value, decimals);
  }
  if (std::pow(10.0, room) > magnitude) return FormatTruncated(out, size, value);
  return FormatExponent(out, size, value, width > 6 ? width - 6 : 0);
}

}  // namespace

int FormatLeftJustified(char* buffer, size_t size, float value, int width, int decimals) {
  int length = FormatUnpadded(buffer, size, value, width, decimals);
  if (length < 0) return 0;
  // The padding counts the text as finally written, exponent digits included.
  if (length >= width) return length;
  if (static_cast<size_t>(width) >= size) {
    buffer[0] = '\0';
    return 0;
  }
  std::memset(buffer + length, ' ', static_cast<size_t>(width - length));
  buffer[width] = '\0';
  return width;
}

}  // namespace tarvex
