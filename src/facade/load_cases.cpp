// Load cases: the load records (load_record.h) and the worksheet entries of
// the model database, to and from CPipeLoad.
#include "facade/load_cases.h"

#include <cmath>
#include <cstring>

#include "facade/load_record.h"
#include "modeldb/worksheet.h"
#include "store/record_store.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_row.h"
#include "tarvexpipedb/text_helpers.h"
#include "text/ascii.h"
#include "text/blank_text.h"
#include "text/no_value.h"
#include "text/number_field.h"

namespace tarvex {
namespace {

namespace lr = load_record;

// The point record's word naming its load record and its flag word.
constexpr int kRowLoadWord = 54;
constexpr int kRowFlags = 64;
constexpr int16_t kNewLoadFlag = 4;

std::string CaseFolded(const std::string& label) {
  std::string key(label);
  for (char& c : key) c = AsciiUpper(c);
  return key;
}

void SetNewLoadFlag(RecordView row, bool set) {
  const int16_t flags = row.Word(kRowFlags);
  row.SetWord(kRowFlags, static_cast<int16_t>(set ? flags | kNewLoadFlag : flags & ~kNewLoadFlag));
}

// A number field as the record holds it; a blank one is 0.
float FieldValue(RecordView record, int offset) {
  const std::string text = record.Text(offset, lr::kNumberWidth);
  return IsBlankText(text.c_str()) ? 0.0f : StringToFloat(text.c_str());
}

float Narrowed(double value) { return std::isnan(value) ? NoValue() : static_cast<float>(value); }

std::unique_ptr<CPipeLoad> ReadLoadCase(RecordView record, int32_t id) {
  auto load = std::make_unique<CPipeLoad>();
  load->SetId(id);
  const std::string label = record.Text(lr::kLabel, lr::kLabelWidth);
  load->SetLabel(label.c_str());
  if (const std::optional<WorksheetValues> entry = FindWorksheetEntry(label)) {
    for (size_t i = 0; i < entry->temperatures.size(); ++i)
      load->SetTemperature(static_cast<int>(i), Narrowed(entry->temperatures[i]));
    for (size_t i = 0; i < entry->pressures.size(); ++i)
      load->SetPressure(static_cast<int>(i), Narrowed(entry->pressures[i]));
    return load;
  }
  for (size_t i = 0; i < lr::kTemperatures.size(); ++i) {
    load->SetTemperature(static_cast<int>(i), FieldValue(record, lr::kTemperatures[i]));
    load->SetPressure(static_cast<int>(i), FieldValue(record, lr::kPressures[i]));
  }
  return load;
}

// A new load record holding the label's first three characters, at the
// front of the load list; 0 when the store has no record to give.
int MakeLoadRecord(const std::string& label) {
  const int index = AllocRecord();
  if (index == 0) return 0;
  RecordView record(GetRecord(index));
  std::memset(record.Bytes(), 0, kRecordSize);
  record.SetType(lr::kType);
  record.SetText(lr::kLabel, lr::kLabelWidth, label.substr(0, lr::kLabelLength));
  LinkRecordToTypeList(index);
  return index;
}

void WriteNumberField(RecordView record, int offset, float value) {
  char* field = reinterpret_cast<char*>(record.Bytes() + offset);
  FillBlankField(field, lr::kNumberWidth);
  FormatNumberField(value, field, lr::kNumberWidth, false);
}

void FillLoadRecord(const CPipeLoad& load, RecordView record) {
  for (size_t i = 0; i < lr::kPressures.size(); ++i)
    WriteNumberField(record, lr::kPressures[i], load.GetPressure(static_cast<int>(i)));
  for (size_t i = 0; i < lr::kTemperatures.size(); ++i)
    WriteNumberField(record, lr::kTemperatures[i], load.GetTemperature(static_cast<int>(i)));
}

// The values the worksheet receives: the leading positions in use, each
// with its temperature and (for the first three) its pressure; everything
// from the first position not in use on is 0. A no-value marker is in use.
WorksheetValues WorksheetValuesOf(const CPipeLoad& load) {
  WorksheetValues values;
  for (int i = 0; i < static_cast<int>(values.temperatures.size()); ++i) {
    const bool withPressure = i < static_cast<int>(values.pressures.size());
    const bool inUse = load.GetTemperature(i) != 0.0f || (withPressure && load.GetPressure(i) != 0.0f);
    if (!inUse) break;
    values.temperatures[static_cast<size_t>(i)] = load.GetTemperature(i);
    if (withPressure) values.pressures[static_cast<size_t>(i)] = load.GetPressure(i);
  }
  return values;
}

}  // namespace

std::unique_ptr<CPipeLoad> ReadRowLoadCase(RecordView rowRecord, CPipeRow& row, LoadCasesRead& read) {
  row.SetLoadId(0);
  uint8_t* bytes = GetRecord(rowRecord.Word(kRowLoadWord));
  if (!bytes || RecordView(bytes).Type() != lr::kType) return nullptr;
  RecordView record(bytes);
  const std::string key = CaseFolded(record.Text(lr::kLabel, lr::kLabelWidth));
  if (const auto known = read.idByLabel.find(key); known != read.idByLabel.end()) {
    row.SetLoadId(known->second);
    return nullptr;
  }
  std::unique_ptr<CPipeLoad> load = ReadLoadCase(record, read.nextId++);
  read.idByLabel.emplace(key, load->GetId());
  row.SetLoadId(load->GetId());
  return load;
}

void WriteRowLoadCase(const CPipeLoad* load, RecordView rowRecord, LoadRecordsWritten& written) {
  const int previous = rowRecord.Word(kRowLoadWord);
  int index = 0;
  if (load) {
    const std::string label = load->GetLabel();
    const auto found = written.recordByLabel.find(CaseFolded(label));
    index = found != written.recordByLabel.end() ? found->second : MakeLoadRecord(label);
    if (index != 0 && found == written.recordByLabel.end())
      written.recordByLabel[CaseFolded(RecordView(GetRecord(index)).Text(lr::kLabel, lr::kLabelWidth))] = index;
  }
  rowRecord.SetWord(kRowLoadWord, static_cast<int16_t>(index));
  if (index == 0) {
    SetNewLoadFlag(rowRecord, false);
    return;
  }
  if (index != previous) SetNewLoadFlag(rowRecord, true);
  FillLoadRecord(*load, RecordView(GetRecord(index)));
  WriteWorksheetEntry(load->GetLabel(), WorksheetValuesOf(*load));
}

}  // namespace tarvex
