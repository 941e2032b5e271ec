#pragma once
// The load cases of the rows (CPipeLoad), between the load records and the
// inventory, with their full values in the model database's worksheet. Both
// directions run once per point row, in row order, while the model database
// is open (without one, only the records count). The row reader and writer
// (rows.cpp) keep the state they take in their contexts.
#include <memory>
#include <string>

#include "modeldb/worksheet.h"
#include "store/record.h"
#include "translation/piping/label_index.h"
#include "translation/piping/shared_records.h"
#include "translation/piping/stored_labels.h"

class CPipeLoad;
class CPipeRow;

namespace tarvex {

// Reading a point record: sets the row's load-case id from the load record
// that its bytes 54-55 name (0 when they name none). The first record of a
// stored label (ASCII case ignored) makes a load case with the next id of
// `loadCases`, labelled with the whole label the model database keeps for
// it (else the stored one), answered for the caller to add to the inventory
// after the row; its values come from its worksheet entry when there is one,
// else from the record. Null when the row shares a load case read before, or
// has none.
//
// A load case's worksheet entry is named by its whole label, unless its
// stored label was made unique (another load case bears the same label, or
// one that is the same once cut to 3 characters): then by the stored label,
// so that every load case keeps values of its own.
std::unique_ptr<CPipeLoad> ReadRowLoadCase(RecordView rowRecord, CPipeRow& row, SharedIds& loadCases);

// The name of a load case's worksheet entry: its whole label, unless its
// stored label had to be made unique (another load case of the model bears
// the label, or one that matches it once cut); then the stored label, which
// no other load case of the model has.
std::string WorksheetName(const std::string& stored, const std::string& label);
// The name of the worksheet entry of the load case whose load record this
// is, as the reader above finds it (the whole label the model database
// keeps for the stored one, or the stored label).
std::string WorksheetNameOf(RecordView loadRecord);

// The values a load case's worksheet entry receives: the leading positions
// in use, each with its temperature and (for the first three) its pressure;
// everything from the first position not in use on is 0. A no-value marker
// is in use.
WorksheetValues WorksheetValuesOf(const CPipeLoad& load);

// Writing a point record whose bytes 54-55 still hold the previous point
// row's load record: points it at the load record of `load` (null: none),
// the one of `loadRecords` that holds its stored label from `labels`, ASCII
// case ignored, or a new one at the front of the load list, and sets flag
// bit 2 when that is not the previous row's. The record's number fields and
// the worksheet entry are written from the load case at every row. Without a load case, or when no record can be had, the word
// is 0 and the bit clear.
void WriteRowLoadCase(const CPipeLoad* load, RecordView rowRecord, LabelIndex& loadRecords, StoredLabels& labels);

}  // namespace tarvex
