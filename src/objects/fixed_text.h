#pragma once
// Bounded copies into the fixed character arrays of the model classes.
#include <cstddef>
#include <cstring>
#include <string_view>

#include "objects/text_cuts.h"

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

// CopyFixedText into a member of `owner`, remembering whether the text was
// cut (text_cuts.h); `member` is the member's name in a model document.
template <std::size_t N>
void SetMemberText(const CPipeObject& owner, std::string_view member, char (&field)[N], const char* text) {
  NoteTextCut(owner, member, text, N - 1);
  CopyFixedText(field, text);
}

}  // namespace tarvex
