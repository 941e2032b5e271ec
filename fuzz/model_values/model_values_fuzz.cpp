// The model database keeps what other programs wrote, and a text there may
// stand where a number is read: every reader that turns a stored text into
// a number must take any text. The texts are stored in an open database
// held in memory (its file is absent, so nothing is read or written), then
// read back through the worksheet, the history functions, the report
// switches, the whole labels and the value readings themselves.
//
// Input: lines; the first is the entry name stored for each family, the
// others are stored in turn under kValueKeys.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "modeldb/history_functions.h"
#include "modeldb/model_keys.h"
#include "modeldb/model_value.h"
#include "modeldb/numbered_entries.h"
#include "modeldb/orbisto.h"
#include "modeldb/report_switches.h"
#include "modeldb/whole_labels.h"
#include "modeldb/worksheet.h"
#include "store/model_state.h"

namespace {

using tarvex::NumberedFamily;

std::vector<std::string> ValueKeys() {
  std::vector<std::string> keys;
  for (int load = 0; load < 7; ++load) {
    keys.push_back(tarvex::WorksheetTemperatureKey(1, load));
    if (load < 3) keys.push_back(tarvex::WorksheetPressureKey(1, load));
  }
  keys.push_back(tarvex::HistoryCountKey(1));
  for (int point = 0; point < 3; ++point) {
    keys.push_back(tarvex::HistoryTimeKey(1, point));
    keys.push_back(tarvex::HistoryValueKey(1, point));
  }
  keys.push_back(tarvex::kAltStressKey);
  keys.push_back(tarvex::kModalAnalysisKey);
  keys.push_back(tarvex::WholeLabelKey(NumberedFamily::kDefinitionLabel, 1));
  keys.push_back(tarvex::EntryNameKey(NumberedFamily::kWorksheet, 2));
  return keys;
}

const std::vector<std::string> kValueKeys = ValueKeys();

std::vector<std::string> Lines(const uint8_t* data, size_t size) {
  std::vector<std::string> lines;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty() && lines.size() <= kValueKeys.size()) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    lines.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return lines;
}

void Store(int16_t db, const std::string& key, std::string text) {
  tarvex::ORBISTO_ModelString(db, tarvex::kModelWrite, key.c_str(), text.data(), static_cast<int32_t>(text.size()));
}

bool SameDouble(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The readings of one value against each other: an integer reading is the
// double reading, and a number's text reads back as that number.
void CheckReadings(const tarvex::ModelValue& value) {
  const std::optional<int32_t> integer = tarvex::ValueAsInteger(value);
  const std::optional<double> real = tarvex::ValueAsDouble(value);
  if (integer && (!real || *real != *integer)) std::abort();
  if (!real) return;
  const std::optional<double> again = tarvex::ValueAsDouble(tarvex::ValueAsText(tarvex::ModelValue(*real)));
  if (!again || !SameDouble(*again, *real)) std::abort();
}

// The stored values, read as the readers of the database read them.
void ReadBack(const std::vector<std::string>& lines) {
  const std::string& name = lines[0];
  tarvex::FindWorksheetEntry(name);
  if (const auto history = tarvex::FindHistoryFunction(name)) {
    if (history->count < 0 || history->count > tarvex::HistoryFunctionPoints::kMaxPoints) std::abort();
  }
  tarvex::FindWholeLabel(NumberedFamily::kDefinitionLabel, name);
  tarvex::IsSwitchSet(tarvex::kAltStressKey);
  tarvex::IsSwitchSet(tarvex::kModalAnalysisKey);
  for (size_t k = 0; k + 1 < lines.size(); ++k) {
    const std::optional<std::string> text = tarvex::ReadEntryText(kValueKeys[k]);
    if (!text || text->size() >= tarvex::kEntryNameBufferSize || lines[k + 1].compare(0, text->size(), *text) != 0)
      std::abort();
    tarvex::ReadEntryInteger(kValueKeys[k]);
    tarvex::ReadEntryDouble(kValueKeys[k]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = Lines(data, size);
  if (lines.empty()) return 0;
  for (const std::string& line : lines) {
    CheckReadings(tarvex::ModelValue(line));
    if (line.size() >= 8) {
      int64_t integer;
      double real;
      std::memcpy(&integer, line.data(), sizeof integer);
      std::memcpy(&real, line.data(), sizeof real);
      CheckReadings(tarvex::ModelValue(integer));
      CheckReadings(tarvex::ModelValue(real));
    }
  }

  const int16_t db = tarvex::ORBISTO_Open("/nonexistent-fuzz-folder", "model");
  if (db < 0) std::abort();
  tarvex::State().modelDatabase = db;
  for (NumberedFamily family :
       {NumberedFamily::kWorksheet, NumberedFamily::kHistoryFunction, NumberedFamily::kDefinitionLabel})
    Store(db, tarvex::EntryNameKey(family, 1), lines[0]);
  for (size_t k = 0; k + 1 < lines.size(); ++k) Store(db, kValueKeys[k], lines[k + 1]);
  ReadBack(lines);
  tarvex::TakeModelDatabaseValues(db);
  tarvex::State().modelDatabase = tarvex::kNoModelDatabase;
  return 0;
}
