#include "text/blank_text.h"

#include <cstring>

#include "text/ascii.h"

namespace tarvex {

bool FillBlankField(char* buffer, size_t size) {
  if (size == 0) return true;
  std::memset(buffer, ' ', size - 1);
  buffer[size - 1] = '\0';
  return true;
}

bool IsBlankText(const char* text) { return text == nullptr || *SkipSpaces(text) == '\0'; }

}  // namespace tarvex
