#pragma once
// Small steps that the piping families share: trimmed texts, fresh records,
// the record at a row position, flag bits and blank fields.
#include <cstdint>
#include <string>

#include "store/record.h"

namespace tarvex {

// The text without its trailing spaces.
std::string WithoutTrailingSpaces(std::string text);

// A record from the store with all 80 bytes zero but its type byte; 0 when
// the store can give none.
int TakeRecord(int8_t type);

// The record that the RowIndexTable entry at `position` names; when there is
// none, a fresh one entered there, the row count raised to the position. 0
// for a position outside 1 .. 9999 or when the store can give no record.
int RecordAtPosition(int position);

// The name that FindNamedRecord compares: the text from byte 8 to its NUL.
std::string ListName(RecordView record);

// Sets or clears `bit` in the word at `offset`, leaving the other bits.
void SetFlagBit(RecordView record, int offset, int16_t bit, bool on);

// A blank field: width - 1 spaces and a NUL.
void FillBlank(RecordView record, int offset, int width);

}  // namespace tarvex
