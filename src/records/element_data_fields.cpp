#include "records/element_data_fields.h"

#include "objects/extra_data_values.h"
#include "records/element_data_record.h"
#include "text/matching.h"
#include "text/trims.h"

namespace tarvex {
namespace {

constexpr const char* kRigidText = "Rigid";
constexpr const char* kFreeText = "Free";

}  // namespace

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

void WriteLocation(RecordView record, const char* location) {
  WriteShortText(record, element_data_record::kLocation, element_data_record::kLocationWidth, location);
}

std::string ReadLocation(RecordView record, int memberSize) {
  return ReadShortText(record, element_data_record::kLocation, memberSize);
}

}  // namespace tarvex
