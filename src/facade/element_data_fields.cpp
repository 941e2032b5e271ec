#include "facade/element_data_fields.h"

#include <algorithm>
#include <cstring>

#include "facade/element_data_record.h"
#include "objects/extra_data_values.h"
#include "store/record_store.h"
#include "tarvexpipedb/text_helpers.h"
#include "text/blank_text.h"
#include "text/matching.h"
#include "text/no_value.h"
#include "text/number_field.h"
#include "text/trims.h"

namespace tarvex {
namespace {

constexpr const char* kRigidText = "Rigid";
constexpr const char* kFreeText = "Free";

// The field's text, never longer than the field even where a foreign writer
// left it unterminated.
struct FieldText {
  char text[kNumberFieldWidth + 1] = {};
  FieldText(RecordView record, int offset) {
    std::memcpy(text, record.Bytes() + offset, kNumberFieldWidth);
  }
};

char* FieldAt(RecordView record, int offset) { return reinterpret_cast<char*>(record.Bytes() + offset); }

}  // namespace

float ReadNumberField(RecordView record, int offset) {
  FieldText field(record, offset);
  return IsEmptyString(field.text) ? 0.0f : StringToFloat(field.text);
}

float ReadBlankAllowedField(RecordView record, int offset) {
  FieldText field(record, offset);
  return IsEmptyString(field.text) ? NoValue() : StringToFloat(field.text);
}

void WriteNumberField(RecordView record, int offset, float value) {
  FormatNumberField(value, FieldAt(record, offset), kNumberFieldWidth, false);
}

void WriteBlankAllowedField(RecordView record, int offset, float value) {
  FillBlankField(FieldAt(record, offset), kNumberFieldWidth - 1);
  if (!IsNoValue(value)) WriteNumberField(record, offset, value);
}

void WriteStiffnessField(RecordView record, int offset, float value) {
  if (value == kRigidStiffness)
    record.SetText(offset, kNumberFieldWidth, kRigidText);
  else if (value == kFreeStiffness)
    record.SetText(offset, kNumberFieldWidth, kFreeText);
  else
    WriteNumberField(record, offset, value);
}

float ReadStiffnessField(RecordView record, int offset) {
  FieldText field(record, offset);
  TrimTrailingSpaces(field.text);
  if (EqualIgnoringCase(field.text, kRigidText)) return kRigidStiffness;
  if (EqualIgnoringCase(field.text, kFreeText)) return kFreeStiffness;
  return ReadNumberField(record, offset);
}

void WriteShortText(RecordView record, int offset, int limit, const char* text) {
  record.SetText(offset, limit, text ? text : "");
}

std::string ReadShortText(RecordView record, int offset, int memberSize) {
  return record.Text(offset, std::min(memberSize - 1, kRecordSize - offset));
}

void WriteLocation(RecordView record, const char* location) {
  WriteShortText(record, element_data_record::kLocation, element_data_record::kLocationWidth, location);
}

std::string ReadLocation(RecordView record, int memberSize) {
  return ReadShortText(record, element_data_record::kLocation, memberSize);
}

uint8_t* LinkedRecord(RecordView record, int linkOffset) {
  int index = record.Word(linkOffset);
  return index == 0 ? nullptr : GetRecord(index);
}

uint8_t* TakeLinkedRecord(RecordView record, int linkOffset, int8_t type) {
  int index = AllocRecord();
  uint8_t* taken = GetRecord(index);
  if (!taken) return nullptr;
  std::memset(taken, 0, kRecordSize);
  RecordView(taken).SetType(type);
  record.SetWord(linkOffset, static_cast<int16_t>(index));
  return taken;
}

uint8_t* TakeContinuationRecord(RecordView record, int linkOffset) {
  return TakeLinkedRecord(record, linkOffset, continuation_record::kType);
}

}  // namespace tarvex
