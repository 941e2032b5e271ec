#include "text/number_field.h"

#include <cmath>
#include <cstring>

#include "text/blank_text.h"
#include "text/c_number_format.h"

namespace tarvex {
namespace {

constexpr int kMostDigits = 7;

// 1.5e-007 -> 1.5e-7, 0.25 -> .25, -0.25 -> -.25. The exponent letter is the
// first of "dDeE"; a text without one is left as it is up there.
int Shorten(char* text, int length) {
  char* letter = std::strpbrk(text, "dDeE");
  if (letter != nullptr && letter[1] != '\0') {
    char* digits = letter + 2;
    char* first = digits;
    while (*first == '0') ++first;
    int zeros = static_cast<int>(first - digits);
    std::memmove(digits, first, std::strlen(first) + 1);
    length -= zeros;
  }
  char* zero = text[0] == '0' ? text : (text[0] == '-' && text[1] == '0') ? text + 1 : nullptr;
  if (zero != nullptr) {
    std::memmove(zero, zero + 1, std::strlen(zero + 1) + 1);
    --length;
  }
  return length;
}

bool Fits(int length, size_t size) { return length >= 0 && static_cast<size_t>(length) < size; }

}  // namespace

bool FormatNumberField(float value, char* buffer, size_t size, bool blankIfZero) {
  if (size == 0) return false;
  if (std::isnan(value) || (blankIfZero && value == 0.0f)) {
    FillBlankField(buffer, size);
    return true;
  }
  char text[32];
  for (int precision = kMostDigits; precision >= 1; --precision) {
    int length = FormatGeneral(text, sizeof text, value, precision);
    if (!Fits(length, size)) length = Shorten(text, length);
    if (Fits(length, size)) {
      std::memcpy(buffer, text, static_cast<size_t>(length) + 1);
      return true;
    }
  }
  buffer[0] = '\0';
  return false;
}

}  // namespace tarvex
