#include "text/c_number_format.h"

#include <charconv>
#include <cstring>

namespace tarvex {
namespace {

// Room for any float in fixed style with the decimals that record fields use.
constexpr size_t kScratchSize = 400;

// Brings an exponent of fewer than three digits up to three (e-08 -> e-008).
int WidenExponent(char* text, int length) {
  char* e = static_cast<char*>(std::memchr(text, 'e', static_cast<size_t>(length)));
  if (e == nullptr) return length;
  char* digits = e + 2;  // behind the letter and its sign
  int count = static_cast<int>(text + length - digits);
  int missing = 3 - count;
  if (missing <= 0) return length;
  std::memmove(digits + missing, digits, static_cast<size_t>(count));
  std::memset(digits, '0', static_cast<size_t>(missing));
  return length + missing;
}

int Refuse(char* out, size_t size) {
  if (size > 0) out[0] = '\0';
  return -1;
}

int Deliver(char* out, size_t size, const char* text, int length) {
  if (static_cast<size_t>(length) >= size) return Refuse(out, size);
  std::memcpy(out, text, static_cast<size_t>(length));
  out[length] = '\0';
  return length;
}

int FormatFloat(char* out, size_t size, double value, std::chars_format style, int precision) {
  char scratch[kScratchSize];
  // Three bytes stay free for the exponent digits that WidenExponent adds.
  auto [end, error] = std::to_chars(scratch, scratch + kScratchSize - 3, value, style, precision);
  if (error != std::errc{}) return Refuse(out, size);
  int length = WidenExponent(scratch, static_cast<int>(end - scratch));
  return Deliver(out, size, scratch, length);
}

}  // namespace

int FormatGeneral(char* out, size_t size, double value, int precision) {
  return FormatFloat(out, size, value, std::chars_format::general, precision);
}

int FormatFixed(char* out, size_t size, double value, int decimals) {
  return FormatFloat(out, size, value, std::chars_format::fixed, decimals);
}

int FormatExponent(char* out, size_t size, double value, int decimals) {
  return FormatFloat(out, size, value, std::chars_format::scientific, decimals);
}

int FormatInteger(char* out, size_t size, long long value) {
  char scratch[24];
  auto [end, error] = std::to_chars(scratch, scratch + sizeof scratch, value);
  (void)error;  // 24 bytes hold every 64-bit integer
  return Deliver(out, size, scratch, static_cast<int>(end - scratch));
}

}  // namespace tarvex
