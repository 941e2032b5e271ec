#pragma once
// Case-insensitive comparison of keyword texts that are not NUL-terminated
// (a keyword inside an option token): ASCII letters only, as everywhere.
#include <string_view>

#include "text/ascii.h"

namespace tarvex {

inline bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (AsciiUpper(text[i]) != AsciiUpper(prefix[i])) return false;
  return true;
}

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && StartsWithIgnoringCase(a, b);
}

}  // namespace tarvex
