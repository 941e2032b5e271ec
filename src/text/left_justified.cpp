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

int PadTo(char* buffer, int length, int width) {
  std::memset(buffer + length, ' ', static_cast<size_t>(width - length));
  buffer[width] = '\0';
  return width;
}

// The exponent style with its exponent cut to two digits where it has a
// leading zero: 1.23e+008 becomes 1.23e+08.
int FormatShortExponent(char* out, size_t size, double value, int decimals) {
  int length = FormatExponent(out, size, value, decimals);
  if (length < 4) return length;
  char* digits = out + length - 3;
  if (digits[-1] != '+' && digits[-1] != '-') return length;
  if (digits[0] != '0') return length;
  std::memmove(digits, digits + 1, 3);  // the two digits and the NUL
  return length - 1;
}

}  // namespace

int FormatLeftJustifiedWithin(char* buffer, size_t size, float value, int width, int decimals) {
  char text[64];
  int length = 0;
  for (int d = decimals; d >= 0 && (length <= 0 || length > width); --d)
    length = FormatLeftJustified(text, sizeof text, value, width, d);
  for (int d = width; d >= 0 && (length <= 0 || length > width); --d)
    length = FormatShortExponent(text, sizeof text, value, d);
  // A width below that of the shortest exponent form (1e+08) cannot hold
  // the value: nothing is written rather than a cut number.
  if (length <= 0 || length > width || static_cast<size_t>(width) >= size) {
    if (size > 0) buffer[0] = '\0';
    return 0;
  }
  std::memcpy(buffer, text, static_cast<size_t>(length));
  return PadTo(buffer, length, width);
}

int FormatLeftJustified(char* buffer, size_t size, float value, int width, int decimals) {
  int length = FormatUnpadded(buffer, size, value, width, decimals);
  if (length < 0) return 0;
  // The padding counts the text as finally written, exponent digits included.
  if (length >= width) return length;
  if (static_cast<size_t>(width) >= size) {
    buffer[0] = '\0';
    return 0;
  }
  return PadTo(buffer, length, width);
}

}  // namespace tarvex
