#pragma once
// UTF-8 texts in the 8-bit fields of the model. Names that come from the
// file system, and the texts of model documents, are UTF-8 here: in Latin-1
// where Latin-1 holds their characters, and otherwise never cut inside a
// character's bytes, which would leave a broken character in the field.
#include <cstddef>
#include <optional>
#include <string>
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

// The text in Latin-1 when it is UTF-8 of characters Latin-1 has (U+0000
// to U+00FF); nothing for any other text, or bytes that are no UTF-8.
inline std::optional<std::string> Utf8ToLatin1(std::string_view text) {
  std::string latin1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      latin1 += static_cast<char>(c);
    } else if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size() &&
               (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
      latin1 += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F));
    } else {
      return std::nullopt;
    }
  }
  return latin1;
}

}  // namespace tarvex
