#pragma once
// Blank fields: a field that holds no value is spaces up to its end.
#include <cstddef>

namespace tarvex {

// Writes size - 1 spaces and a NUL (nothing when size is 0). Always true.
bool FillBlankField(char* buffer, size_t size);
// True when the text is null, empty or holds only spaces (0x20; a tab is not blank).
bool IsBlankText(const char* text);

}  // namespace tarvex
