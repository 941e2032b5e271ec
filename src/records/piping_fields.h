#pragma once
// Small steps that the piping families share: trimmed texts,
// list names, flag bits. Fields every record family
// shares are in record_fields.h.
#include <cstdint>
#include <string>

#include "records/record_fields.h"
#include "store/record.h"

namespace tarvex {

// The text without its trailing spaces.
std::string WithoutTrailingSpaces(std::string text);

// The name that FindNamedRecord compares: the text from byte 8 to its NUL.
std::string ListName(RecordView record);

// Sets or clears `bit` in the word at `offset`, leaving the other bits.
void SetFlagBit(RecordView record, int offset, int16_t bit, bool on);

}  // namespace tarvex
