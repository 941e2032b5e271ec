#pragma once
// The fields and records that every record family of the model reads and
// writes: 9-byte number fields, blank fields, short texts, and fresh or
// linked records.
#include <cstdint>
#include <string>

#include "store/record.h"

namespace tarvex {

inline constexpr int kNumberFieldWidth = 9;

// A number field's text, never longer than the field even where a foreign
// writer left it unterminated.
struct FieldText {
  char text[kNumberFieldWidth + 1] = {};
  FieldText(RecordView record, int offset);
};

// A 9-byte number field: the leading decimal number of its text, 0 when there
// is none; a blank field reads as 0.
float ReadNumberField(RecordView record, int offset);
// As ReadNumberField, but a field that is empty or all spaces reads as the
// no-value marker.
float ReadBlankAllowedField(RecordView record, int offset);
// The shortest text of at most 8 characters and its NUL (FormatNumberField at
// width 9): the no-value marker gives 8 spaces, a value that no precision
// fits an empty field.
void WriteNumberField(RecordView record, int offset, float value);
// A field preset blank (7 spaces and a NUL) that takes the value only when it
// is not the no-value marker; a short value leaves the preset spaces after
// its own NUL, as stored files have them.
void WriteBlankAllowedField(RecordView record, int offset, float value);
// What first character, besides a NUL, marks a field as not filled: any
// white space, or only the space character itself (a tab then starts a number).
enum class FieldLead { kWhiteSpace, kSpace };
// A number field read only when its text neither is empty nor starts with
// the `skipped` lead; otherwise `fallback`.
float ReadFieldWhenFilled(RecordView record, int offset, float fallback, FieldLead skipped);
// An integer as the text of "%8d" in the field's 8 characters and a NUL; a
// number of more than 8 characters keeps its first 8.
void WriteIntegerField(RecordView record, int offset, int32_t value);
// The field's text as atoi reads it; blank or not a number reads as 0.
int32_t ReadIntegerField(RecordView record, int offset);
// A field of 9 zero bytes or of spaces.
bool IsBlankField(RecordView record, int offset);
// Nine zero bytes.
void ClearField(RecordView record, int offset);

// A blank field: width - 1 spaces and a NUL.
void FillBlank(RecordView record, int offset, int width);

// At most `limit` characters, NUL-padded, with no terminator when full.
void WriteShortText(RecordView record, int offset, int limit, const char* text);
// The text up to the next NUL, at most `memberSize` - 1 characters and never
// past the record's end.
std::string ReadShortText(RecordView record, int offset, int memberSize);

// The record of `type` that the 16-bit word at `word` (in a record or the
// ModelHeader) names; when it names none of that type, a new zeroed record
// of `type` whose index goes into the word. Null, and the word 0, when the
// store can give none.
uint8_t* RecordAtWord(uint8_t* word, int8_t type);

// A record from the store with all 80 bytes zero but its type byte; 0 when
// the store can give none.
int TakeRecord(int8_t type);
// The record named by the word at `linkOffset`, or null when the word names
// no record.
uint8_t* LinkedRecord(RecordView record, int linkOffset);
// Takes a fresh zeroed record of `type` and puts its index in the word at
// `linkOffset`. Null when the store can give none; the link then stays 0.
uint8_t* TakeLinkedRecord(RecordView record, int linkOffset, int8_t type);
// A continuation record (type 42) linked at `linkOffset`, its fields empty.
uint8_t* TakeContinuationRecord(RecordView record, int linkOffset);

}  // namespace tarvex
