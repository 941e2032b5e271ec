#pragma once
// The comment record (type 0): a comment line at its RowIndexTable position.
#include <cstdint>

namespace tarvex {

namespace comment_record {
inline constexpr int8_t kType = 0;
inline constexpr int kPosition = 2;    // word: its RowIndexTable position
inline constexpr int kKind = 4;        // 'C', written but never tested on reading
inline constexpr char kKindLetter = 'C';
inline constexpr int kText = 5;        // 75 characters, NUL-padded, unterminated when full
inline constexpr int kTextWidth = 75;
}  // namespace comment_record

}  // namespace tarvex
