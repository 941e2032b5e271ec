#pragma once
// The comment record (type 0): a comment line at its RowIndexTable position.
// Shared by the comments' reader and writer (translation/piping/comments.cpp,
// rows.cpp), the final check of the rows (geometry/row_check.cpp) and the
// tool's check; the prose is doc/piping-records.md.
#include <cstdint>

#include "store/record_layout.h"

namespace tarvex {

namespace comment_record {
inline constexpr int8_t kType = 0;
inline constexpr int kPosition = 2;    // word: its RowIndexTable position
inline constexpr int kKind = 4;        // 'C', written but never tested on reading
inline constexpr char kKindLetter = 'C';
inline constexpr int kText = 5;        // 75 characters, NUL-padded, unterminated when full
inline constexpr int kTextWidth = 75;
static_assert(FieldsFillRecord({{record_common::kType, 1}, Unnamed(1, 1), {kPosition, 2}, {kKind, 1},
                                {kText, kTextWidth}}));
}  // namespace comment_record

}  // namespace tarvex
