#pragma once
// Bounded copies into the fixed character arrays of the model classes.
#include <cstddef>
#include <cstring>

namespace tarvex {

// Copies at most `limit` characters of `text` (null reads as empty) into a
// field of `size` bytes and NUL-fills the rest. With limit == size the text
// may fill the field without a terminator.
inline void CopyBoundedText(char* field, std::size_t size, const char* text, std::size_t limit) {
  std::memset(field, 0, size);
  if (text == nullptr) return;
  if (limit > size) limit = size;
  std::memcpy(field, text, strnlen(text, limit));
}

// Copies at most N - 1 characters, so the field always stays terminated.
template <std::size_t N>
void CopyFixedText(char (&field)[N], const char* text) {
  CopyBoundedText(field, N, text, N - 1);
}

}  // namespace tarvex
