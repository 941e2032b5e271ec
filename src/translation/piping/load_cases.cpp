// Load cases: the load records (load_record.h) and the worksheet entries of
// the model database, to and from CPipeLoad.
#include "translation/piping/load_cases.h"

#include <cmath>
#include <string>

#include "modeldb/worksheet.h"
#include "records/load_record.h"
#include "records/piping_fields.h"
#include "records/record_fields.h"
#include "records/row_record.h"
#include "store/record_store.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_row.h"
#include "text/no_value.h"

namespace tarvex {
namespace {

namespace lr = load_record;

constexpr SharedRecordPlace kLoadPlace = {row_record::kLoadCase, row_flags::kNewLoad, lr::kType, lr::kLabel,
                                          lr::kLabelWidth, NumberedFamily::kLoadLabel};

float Narrowed(double value) { return std::isnan(value) ? NoValue() : static_cast<float>(value); }


std::unique_ptr<CPipeLoad> ReadLoadCase(RecordView record, const std::string& label) {
  auto load = std::make_unique<CPipeLoad>();
  const std::string stored = record.Text(lr::kLabel, lr::kLabelWidth);
  if (const std::optional<WorksheetValues> entry = FindWorksheetEntry(WorksheetName(stored, label))) {
    for (size_t i = 0; i < entry->temperatures.size(); ++i)
      load->SetTemperature(static_cast<int>(i), Narrowed(entry->temperatures[i]));
    for (size_t i = 0; i < entry->pressures.size(); ++i)
      load->SetPressure(static_cast<int>(i), Narrowed(entry->pressures[i]));
    return load;
  }
  for (size_t i = 0; i < lr::kTemperatures.size(); ++i) {
    load->SetTemperature(static_cast<int>(i), ReadNumberField(record, lr::kTemperatures[i]));
    load->SetPressure(static_cast<int>(i), ReadNumberField(record, lr::kPressures[i]));
  }
  return load;
}

// A new load record holding the stored label, at the front of the load
// list; 0 when the store has no record to give.
int MakeLoadRecord(const std::string& stored) {
  const int index = TakeRecord(lr::kType);
  if (index == 0) return 0;
  RecordView(GetRecord(index)).SetText(lr::kLabel, lr::kLabelWidth, stored.substr(0, lr::kLabelLength));
  LinkRecordToTypeList(index);
  return index;
}

// Each field blank first: a shorter text leaves spaces after its NUL.
void FillLoadRecord(const CPipeLoad& load, RecordView record) {
  for (size_t i = 0; i < lr::kPressures.size(); ++i) {
    FillBlank(record, lr::kPressures[i], lr::kNumberWidth);
    WriteNumberField(record, lr::kPressures[i], load.GetPressure(static_cast<int>(i)));
  }
  for (size_t i = 0; i < lr::kTemperatures.size(); ++i) {
    FillBlank(record, lr::kTemperatures[i], lr::kNumberWidth);
    WriteNumberField(record, lr::kTemperatures[i], load.GetTemperature(static_cast<int>(i)));
  }
}

}  // namespace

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

std::string WorksheetName(const std::string& stored, const std::string& label) {
  return label.substr(0, lr::kLabelLength) == stored ? label : stored;
}

std::string WorksheetNameOf(RecordView loadRecord) {
  const std::string stored = loadRecord.Text(lr::kLabel, lr::kLabelWidth);
  return WorksheetName(stored, FindWholeLabel(kLoadPlace.wholeLabels, stored).value_or(stored));
}

std::unique_ptr<CPipeLoad> ReadRowLoadCase(RecordView rowRecord, CPipeRow& row, SharedIds& loadCases) {
  std::unique_ptr<CPipeLoad> made;
  row.SetLoadId(ReadSharedObject(rowRecord, kLoadPlace, loadCases, made, ReadLoadCase));
  return made;
}

void WriteRowLoadCase(const CPipeLoad* load, RecordView rowRecord, LabelIndex& loadRecords, StoredLabels& labels) {
  const std::string label = load ? load->GetLabel() : "";
  const std::string stored = load ? labels.For(*load) : std::string();
  WriteSharedRecord(
      rowRecord, kLoadPlace, load ? stored.c_str() : nullptr, loadRecords, [&stored] { return MakeLoadRecord(stored); },
      [](RecordView) {});
  // Unlike definitions and materials, a load record is rewritten at every
  // row, not only where it changes.
  uint8_t* record = SharedRecordOf(rowRecord, kLoadPlace);
  if (!load || !record) return;
  FillLoadRecord(*load, RecordView(record));
  WriteWorksheetEntry(WorksheetName(stored, label), WorksheetValuesOf(*load));
}

}  // namespace tarvex
