#pragma once
// Character classes of the 8-bit texts in records and configuration files.
// Only ASCII letters change case; bytes 128-255 stay as they are, whatever
// the process locale.

#include <cstddef>
#include <string_view>

namespace tarvex {

inline char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
// Equality of two texts with ASCII letters compared without case.
inline bool EqualIgnoringAsciiCase(std::string_view left, std::string_view right) {
  if (left.size() != right.size()) return false;
  for (size_t i = 0; i < left.size(); ++i)
    if (AsciiUpper(left[i]) != AsciiUpper(right[i])) return false;
  return true;
}
inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
// A space is 0x20 only: tabs and line ends are not spaces here.
inline bool IsSpace(char c) { return c == ' '; }
inline const char* SkipSpaces(const char* text) {
  while (IsSpace(*text)) ++text;
  return text;
}

}  // namespace tarvex
