#include "text/trims.h"

#include <cstring>

#include "text/ascii.h"

namespace tarvex {

char* TrimTrailingSpaces(char* text) {
  char* end = text + std::strlen(text);
  while (end > text && IsSpace(end[-1])) --end;
  *end = '\0';
  return end;
}

char* TrimTrailingSpacesKeepFirst(char* text) {
  size_t length = std::strlen(text);
  if (length == 0) return text;
  char* last = text + length - 1;
  while (last > text && IsSpace(*last)) *last-- = '\0';
  return last;
}

}  // namespace tarvex
