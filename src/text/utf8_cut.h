#pragma once
// Cutting a text to a fixed field without splitting a character. Names that
// come from the file system are UTF-8 here; a cut inside a character's bytes
// would leave a broken character in the field.
#include <cstddef>
#include <string_view>

namespace tarvex {

// The length of the longest start of `text` of at most `limit` bytes that
// does not end inside a UTF-8 character. Bytes that do not form a UTF-8
// character (an 8-bit text of another code page) are cut as bytes.
inline std::size_t Utf8CutLength(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  auto isContinuation = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
  if (!isContinuation(limit)) return limit;
  // The lead byte of the character that the cut falls into, at most 3 back.
  std::size_t start = limit;
  while (start > 0 && limit - start < 3 && isContinuation(start)) --start;
  const unsigned char lead = byte(start);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return lead >= 0xC0 && start + length > limit ? start : limit;
}

}  // namespace tarvex
