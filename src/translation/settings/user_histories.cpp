// User time-history functions: a list of functions from ModelHeader word
// 896, each a chain of time-history records ('>') holding its points three at
// a time, and each kept at full precision in the model database under the
// label its records hold. A save puts the functions at the head of the list
// one by one in id order, so the list holds them in descending id order and
// their ids, counted in list order, are reversed by a save and reopen.
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "modeldb/history_functions.h"
#include "modeldb/model_database.h"
#include "records/record_fields.h"
#include "records/user_table_record.h"
#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/record_store.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_user_tables.h"
#include "translation/settings/settings_translation.h"

namespace tarvex {
namespace {

namespace history = user_history_record;
constexpr int kMaxPoints = CPipeHistoryUser::kMaxPoints;

const CPipeHistoryUser* FunctionWithId(const CObjectInventory& inventory, int32_t id) {
  return dynamic_cast<const CPipeHistoryUser*>(inventory.GetObjectById(id, TarvexPipeDb::PipeHistoryUser));
}

// Frees the time-history records of the chain from `index` through bytes 2-3.
void FreeFunctionRecords(int index) {
  std::set<int> met;
  while (RecordOfType(index, history::kType) && !met.contains(index)) {
    met.insert(index);
    int next = RecordView(GetRecord(index)).Word(history::kNextRecord);
    FreeRecord(index);
    index = next;
  }
}

// Frees every function of the list, and the header names none.
void FreeOldList() {
  std::set<int> met;
  int function = ReadWord(HeaderAt(settings_header::kHistoryFunctions));
  while (RecordOfType(function, history::kType) && !met.contains(function)) {
    met.insert(function);
    int next = RecordView(GetRecord(function)).Word(history::kNextFunction);
    FreeFunctionRecords(function);
    function = next;
  }
  WriteWord(HeaderAt(settings_header::kHistoryFunctions), 0);
}

// The records of groups 0 .. last, made from the last down, each linking to
// the one made before it; a group of zero times before the last is written
// too, so that every later point keeps its place. Answers the first record
// (points 0-2) and the point count: one more than the highest point whose
// time or value is not 0.0. 0 when no record could be had (nothing is
// left taken then).
int WriteFunctionRecords(const CPipeHistoryUser& function, const std::string& label, int last, int& pointCount) {
  int next = 0;
  pointCount = 0;
  for (int group = last; group >= 0; --group) {
    int index = TakeRecord(history::kType);
    if (index == 0) {
      FreeFunctionRecords(next);
      return 0;
    }
    RecordView record(GetRecord(index));
    record.SetWord(history::kNextRecord, static_cast<int16_t>(next));
    record.SetText(history::kLabel, history::kLabelWidth, label);
    for (int k = 0; k < history::kPointsPerRecord; ++k) {
      const int point = group * history::kPointsPerRecord + k;
      if (point >= kMaxPoints) break;
      WriteNumberField(record, history::Time(k), function.GetTime(point));
      WriteNumberField(record, history::Value(k), function.GetValue(point));
      if (function.GetTime(point) != 0.0f || function.GetValue(point) != 0.0f)
        pointCount = std::max(pointCount, point + 1);
    }
    next = index;
  }
  return next;
}

HistoryFunctionPoints PointsOf(const CPipeHistoryUser& function, int count) {
  HistoryFunctionPoints points;
  points.count = count;
  for (int point = 0; point < count; ++point) {
    points.times[point] = function.GetTime(point);
    points.values[point] = function.GetValue(point);
  }
  return points;
}

// The points of a function from its records: three from each, in order.
void ReadPointsFromRecords(int first, CPipeHistoryUser& function) {
  std::set<int> met;
  int point = 0;
  for (int index = first; RecordOfType(index, history::kType) && !met.contains(index) && point < kMaxPoints;) {
    met.insert(index);
    RecordView record(GetRecord(index));
    for (int k = 0; k < history::kPointsPerRecord && point < kMaxPoints; ++k, ++point) {
      function.SetTime(point, ReadNumberField(record, history::Time(k)));
      function.SetValue(point, ReadNumberField(record, history::Value(k)));
    }
    index = record.Word(history::kNextRecord);
  }
}

}  // namespace

void ReadUserHistories(CObjectInventory& inventory) {
  std::set<int> met;
  int32_t id = 1;
  int function = ReadWord(HeaderAt(settings_header::kHistoryFunctions));
  while (RecordOfType(function, history::kType) && !met.contains(function)) {
    met.insert(function);
    RecordView first(GetRecord(function));
    auto history = std::make_unique<CPipeHistoryUser>();
    history->SetId(id++);
    const std::string label = ReadShortText(first, history::kLabel, history::kLabelWidth);
    history->SetLabel(label.c_str());
    if (const std::optional<HistoryFunctionPoints> points = FindHistoryFunction(label)) {
      for (int point = 0; point < points->count; ++point) {
        history->SetTime(point, static_cast<float>(points->times[point]));
        history->SetValue(point, static_cast<float>(points->values[point]));
      }
    } else {
      ReadPointsFromRecords(function, *history);
    }
    if (inventory.AddObject(history.get())) history.release();
    function = first.Word(history::kNextFunction);
  }
}

void WriteUserHistories(const CObjectInventory& inventory) {
  FreeOldList();
  // The full-precision copy needs the model's file: without one the records
  // alone keep the functions.
  const bool keyed = !State().modelBasePath.empty();
  bool opened = false;
  uint8_t* head = HeaderAt(settings_header::kHistoryFunctions);
  for (int32_t id = 1; const CPipeHistoryUser* function = FunctionWithId(inventory, id); ++id) {
    const int last = LastStoredHistoryGroup(*function);
    if (last < 0) continue;  // no time that is not 0.0: not stored
    const std::string label = std::string(function->GetLabel()).substr(0, history::kLabelLength);
    int pointCount = 0;
    const int first = WriteFunctionRecords(*function, label, last, pointCount);
    if (first == 0) continue;
    if (keyed) {
      if (!opened) {
        OpenModelDatabase();  // when it cannot be opened, nothing is written to it
        opened = true;
      }
      WriteHistoryFunction(label, PointsOf(*function, pointCount));
    }
    RecordView(GetRecord(first)).SetWord(history::kNextFunction, ReadWord(head));
    WriteWord(head, static_cast<int16_t>(first));
  }
  if (opened) CloseModelDatabase();
}

}  // namespace tarvex
