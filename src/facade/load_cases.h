#pragma once
// The load cases of the rows (CPipeLoad), between the load records and the
// inventory, with their full values in the model database's worksheet. Both
// directions run once per point row, in row order, while the model database
// is open (without one, only the records count).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "store/record.h"

class CPipeLoad;
class CPipeRow;

namespace tarvex {

// What an open keeps of the load cases read so far: each label met (ASCII
// case ignored, as the inventory's label lookup matches) with the id of the
// load case made for it, and the id the next one gets.
struct LoadCasesRead {
  std::unordered_map<std::string, int32_t> idByLabel;
  int32_t nextId = 1;
};

// What a save keeps of the load records made so far: for each label they
// hold (ASCII case ignored) the latest one, which is the one FindNamedRecord
// meets first from the head of the load list. The save has emptied the list
// before the rows, so these are all its records.
struct LoadRecordsWritten {
  std::unordered_map<std::string, int> recordByLabel;
};

// Reading a point record: sets the row's load-case id from the load record
// that its load word names (0 when it names none). A label met for the first
// time makes a load case with the next id, answered here for the caller to
// add to the inventory after the row; its values come from the worksheet
// entry of that label when there is one, else from the record. Null when the
// row shares a load case read before or has none.
std::unique_ptr<CPipeLoad> ReadRowLoadCase(RecordView rowRecord, CPipeRow& row, LoadCasesRead& read);

// Writing a point record whose load word still holds the previous point
// row's load record: points it at the load record of `load` (null: none),
// made at the first row whose label no record holds, and sets the row's
// load flag when that record is not the previous row's. The record's six
// number fields and the worksheet entry under the full label are written
// from the load case at every row. Without a load case, or when no record
// can be had, the load word is 0 and the flag clear.
void WriteRowLoadCase(const CPipeLoad* load, RecordView rowRecord, LoadRecordsWritten& written);

}  // namespace tarvex
