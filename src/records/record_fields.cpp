#include "records/record_fields.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "records/continuation_record.h"
#include "store/record_store.h"
#include "tarvexpipedb/text_helpers.h"
#include "text/blank_text.h"
#include "text/c_number_format.h"
#include "text/no_value.h"
#include "text/number_field.h"
#include "text/number_parsers.h"

namespace tarvex {
namespace {

char* FieldAt(RecordView record, int offset) { return reinterpret_cast<char*>(record.Bytes() + offset); }

}  // namespace

FieldText::FieldText(RecordView record, int offset) { std::memcpy(text, record.Bytes() + offset, kNumberFieldWidth); }

float ReadNumberField(RecordView record, int offset) {
  FieldText field(record, offset);
  return IsEmptyString(field.text) ? 0.0f : StringToFloat(field.text);
}

float ReadBlankAllowedField(RecordView record, int offset) {
  FieldText field(record, offset);
  return IsEmptyString(field.text) ? NoValue() : StringToFloat(field.text);
}

float ReadFieldWhenFilled(RecordView record, int offset, float fallback, FieldLead skipped) {
  const FieldText field(record, offset);
  const unsigned char first = static_cast<unsigned char>(field.text[0]);
  const bool spaced = skipped == FieldLead::kWhiteSpace ? std::isspace(first) != 0 : first == ' ';
  if (first == 0 || spaced) return fallback;
  return StringToFloat(field.text);
}

void WriteNumberField(RecordView record, int offset, float value) {
  FormatNumberField(value, FieldAt(record, offset), kNumberFieldWidth, false);
}

void WriteBlankAllowedField(RecordView record, int offset, float value) {
  FillBlank(record, offset, kNumberFieldWidth - 1);
  if (!IsNoValue(value)) WriteNumberField(record, offset, value);
}

void WriteIntegerField(RecordView record, int offset, int32_t value) {
  char digits[16];
  FormatInteger(digits, sizeof digits, value);
  constexpr size_t kWidth = kNumberFieldWidth - 1;
  const size_t length = std::min(std::strlen(digits), kWidth);
  char* field = FieldAt(record, offset);
  std::memset(field, ' ', kWidth - length);
  std::memcpy(field + (kWidth - length), digits, length);
  field[kWidth] = '\0';
}

int32_t ReadIntegerField(RecordView record, int offset) { return LeadingInteger(FieldText(record, offset).text); }

bool IsBlankField(RecordView record, int offset) { return IsEmptyString(FieldText(record, offset).text); }

void ClearField(RecordView record, int offset) { std::memset(FieldAt(record, offset), 0, kNumberFieldWidth); }

void FillBlank(RecordView record, int offset, int width) {
  FillBlankField(FieldAt(record, offset), static_cast<size_t>(width));
}

void WriteShortText(RecordView record, int offset, int limit, const char* text) {
  record.SetText(offset, limit, text ? text : "");
}

std::string ReadShortText(RecordView record, int offset, int memberSize) {
  return record.Text(offset, std::min(memberSize - 1, kRecordSize - offset));
}

uint8_t* RecordAtWord(uint8_t* word, int8_t type) {
  if (uint8_t* bytes = RecordOfType(ReadWord(word), type)) return bytes;
  int index = TakeRecord(type);
  WriteWord(word, static_cast<int16_t>(index));
  return GetRecord(index);
}

int TakeRecord(int8_t type) {
  int index = AllocRecord();
  uint8_t* bytes = GetRecord(index);
  if (!bytes) return 0;
  std::memset(bytes, 0, kRecordSize);
  RecordView(bytes).SetType(type);
  return index;
}

uint8_t* LinkedRecord(RecordView record, int linkOffset) {
  int index = record.Word(linkOffset);
  return index == 0 ? nullptr : GetRecord(index);
}

uint8_t* TakeLinkedRecord(RecordView record, int linkOffset, int8_t type) {
  int index = TakeRecord(type);
  if (index == 0) return nullptr;
  record.SetWord(linkOffset, static_cast<int16_t>(index));
  return GetRecord(index);
}

uint8_t* TakeContinuationRecord(RecordView record, int linkOffset) {
  return TakeLinkedRecord(record, linkOffset, continuation_record::kType);
}

}  // namespace tarvex
