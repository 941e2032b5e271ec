// Pipe definitions: the definition record and its companion record, both
// ways. Rows share a definition by its label.
#include <cstring>

#include "records/definition_record.h"
#include "records/piping_fields.h"
#include "records/record_fields.h"
#include "records/row_record.h"
#include "store/record_store.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_row.h"
#include "text/blank_text.h"
#include "text/length_parsers.h"
#include "text/no_value.h"
#include "translation/piping/piping_translation.h"
#include "translation/piping/shared_records.h"

namespace tarvex {
namespace {

namespace dr = definition_record;
namespace comp = companion_record;

constexpr SharedRecordPlace kDefinitionPlace{row_record::kDefinition, row_flags::kNewDef, dr::kType, dr::kLabel,
                                             dr::kLabelWidth, NumberedFamily::kDefinitionLabel};

// A size named "Other" stands for a size given as a number.
constexpr const char* kOtherSize = "Other";

// The companion record that the split index names, or null.
uint8_t* CompanionOf(RecordView record) { return RecordOfType(record.GetSplitIndex(), comp::kType); }

void BlankDefinitionFields(RecordView record) {
  FillBlank(record, dr::kSize, dr::kSizeWidth);
  FillBlank(record, dr::kSchedule, dr::kScheduleWidth);
  for (int field : dr::kDefValues) FillBlank(record, field, kNumberFieldWidth);
}

void BlankCompanionFields(RecordView companion) {
  FillBlank(companion, comp::kExtraText, comp::kExtraTextWidth);
  FillBlank(companion, comp::kExtraValue, kNumberFieldWidth);
  FillBlank(companion, comp::kCompanionValue, kNumberFieldWidth);
}

void WriteValueIfGiven(RecordView record, int offset, float value) {
  if (!IsNoValue(value)) WriteNumberField(record, offset, value);
}

bool IsOtherSize(const CPipeDef& definition) { return std::strcmp(definition.GetSizeText(), kOtherSize) == 0; }

// The nominal size as a size name (flag bit set) or as a number; a size
// named "Other" is written as its number and stops being a named size.
void WriteNominalSize(CPipeDef& definition, RecordView record) {
  bool other = IsOtherSize(definition);
  bool named = StoresSizeName(definition);
  SetFlagBit(record, dr::kFlags, dr::kNamedSizeFlag, named);
  if (named) {
    record.SetText(dr::kSize, dr::kSizeWidth, std::string(definition.GetSizeText()).substr(0, dr::kSizeNameLength));
    return;
  }
  WriteValueIfGiven(record, dr::kSize, definition.GetNominalSize());
  if (other) definition.SetIsNamedSize(0);
}

void FillDefinitionRecord(CPipeDef& definition, RecordView record, bool withExtras) {
  BlankDefinitionFields(record);
  record.SetText(dr::kSchedule, dr::kScheduleWidth, StoredSchedule(definition));
  for (int i = 0; i < CPipeDef::kDefValueCount; ++i)
    WriteValueIfGiven(record, dr::kDefValues[static_cast<size_t>(i)], definition.GetDefValue(i));
  WriteNominalSize(definition, record);

  uint8_t* bytes = CompanionOf(record);
  if (!bytes) return;
  RecordView companion(bytes);
  BlankCompanionFields(companion);
  WriteValueIfGiven(companion, comp::kCompanionValue, definition.GetCompanionValue());
  if (!withExtras) return;
  companion.SetText(comp::kExtraText, comp::kExtraTextWidth,
                    std::string(definition.GetExtraText()).substr(0, comp::kExtraTextLength));
  WriteValueIfGiven(companion, comp::kExtraValue, definition.GetExtraValue());
}

// A new definition record with its companion, blank, at the front of the
// definition list, holding the stored label (3 characters at most, so it
// never runs into the size); 0 when the store can give no record.
int NewDefinitionRecord(const CPipeDef& definition, const std::string& stored) {
  int index = TakeRecord(dr::kType);
  if (!index) return 0;
  RecordView record(GetRecord(index));
  BlankDefinitionFields(record);
  record.SetText(dr::kLabel, dr::kLabelWidth, stored.substr(0, dr::kLabelLength));
  SetFlagBit(record, dr::kFlags, dr::kNamedSizeFlag, definition.IsNamedSize() != 0);
  if (int companion = TakeRecord(comp::kType)) {
    BlankCompanionFields(RecordView(GetRecord(companion)));
    record.SetSplitIndex(companion);
  }
  LinkRecordToTypeList(index);
  return index;
}

}  // namespace

// A named size without a name but with a number (a new definition given
// only SetNominalSize) is written as the number, so the value is not lost.
bool StoresSizeName(const CPipeDef& definition) {
  bool onlyNumber = definition.GetSizeText()[0] == '\0' && !IsNoValue(definition.GetNominalSize());
  return definition.IsNamedSize() != 0 && !IsOtherSize(definition) && !onlyNumber;
}

std::string StoredSchedule(const CPipeDef& definition) {
  return WithoutTrailingSpaces(std::string(definition.GetSchedule()).substr(0, dr::kScheduleLength));
}

float ReadNominalSize(const std::string& stored) {
  if (IsBlankText(stored.c_str())) return NoValue();
  int32_t error = 0;
  return ParseInchFraction(stored.c_str(), error);
}

std::unique_ptr<CPipeDef> ReadDefinition(RecordView record, bool withExtras) {
  auto definition = std::make_unique<CPipeDef>();
  definition->SetLabel(record.Text(dr::kLabel, dr::kLabelWidth).c_str());
  // The record's schedule loses its trailing spaces too.
  std::string schedule = WithoutTrailingSpaces(record.Text(dr::kSchedule, dr::kScheduleWidth));
  record.SetText(dr::kSchedule, dr::kScheduleWidth, schedule);
  definition->SetSchedule(schedule.c_str());
  definition->SetSizeText(record.Text(dr::kSize, dr::kSizeWidth).c_str());
  definition->SetIsNamedSize((record.Word(dr::kFlags) & dr::kNamedSizeFlag) != 0 ? 1 : 0);
  for (int i = 0; i < CPipeDef::kDefValueCount; ++i)
    definition->SetDefValue(i, ReadBlankAllowedField(record, dr::kDefValues[static_cast<size_t>(i)]));
  definition->SetNominalSize(ReadNominalSize(record.Text(dr::kSize, dr::kSizeWidth)));

  uint8_t* bytes = CompanionOf(record);
  if (!bytes) return definition;
  RecordView companion(bytes);
  definition->SetCompanionValue(ReadBlankAllowedField(companion, comp::kCompanionValue));
  if (withExtras) {
    definition->SetExtraText(companion.Text(comp::kExtraText, comp::kExtraTextRead).c_str());
    definition->SetExtraValue(ReadBlankAllowedField(companion, comp::kExtraValue));
  }
  return definition;
}

std::unique_ptr<CPipeDef> ReadRowDefinition(RecordView rowRecord, CPipeRow& row, PipingReadContext& context) {
  std::unique_ptr<CPipeDef> made;
  row.SetDefId(ReadSharedObject(rowRecord, kDefinitionPlace, context.definitions, made,
                                [&](RecordView record, const std::string&) {
                                  return ReadDefinition(record, context.settings.definitionExtras);
                                }));
  return made;
}

void WriteDefinition(CPipeDef* definition, RecordView rowRecord, PipingWriteContext& context) {
  const std::string stored =
      definition ? context.definitionLabels.For(*definition) : std::string();
  WriteSharedRecord(
      rowRecord, kDefinitionPlace, definition ? stored.c_str() : nullptr, context.definitionRecords,
      [&] { return NewDefinitionRecord(*definition, stored); },
      [&](RecordView record) { FillDefinitionRecord(*definition, record, context.settings.definitionExtras); });
}

}  // namespace tarvex
