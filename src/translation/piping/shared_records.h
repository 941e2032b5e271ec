#pragma once
// Records that rows share by label (definitions, materials, load cases): how
// a row finds its object when a model is read, and its record when it is
// saved. The record holds the object's stored label (stored_labels.h); the
// model database keeps the whole label under it (whole_labels.h).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "modeldb/whole_labels.h"
#include "records/piping_fields.h"
#include "records/record_fields.h"
#include "records/row_record.h"
#include "store/record.h"
#include "store/record_store.h"
#include "translation/piping/label_index.h"

namespace tarvex {

// Where a row names a shared record, and what the record looks like.
struct SharedRecordPlace {
  int rowWord;       // the row record's word naming the record
  int16_t rowFlag;   // the row's flag bit: the object is (re)stated at this row
  int8_t type;       // the record's type
  int labelOffset;   // the record's label field
  int labelWidth;
  NumberedFamily wholeLabels;  // where the model database keeps the whole labels
};

// The objects of one kind made while a model is read, by label, and the id
// the next one gets.
struct SharedIds {
  LabelIndex byLabel;
  int32_t next = 1;
};

// The record that the row's word names when it is of the place's type.
inline uint8_t* SharedRecordOf(RecordView row, const SharedRecordPlace& place) {
  return LinkedRecordOfType(row, place.rowWord, place.type);
}

// The id of the object that the row's record names, 0 when it names none.
// The first record with a stored label gives a new object, read(record,
// label), with the next id, handed back in `made`; later ones with the same
// stored label share it. The object's label is the whole label that the
// model database keeps for the stored one, else the stored label itself.
template <class Object, class Read>
int32_t ReadSharedObject(RecordView row, const SharedRecordPlace& place, SharedIds& ids,
                         std::unique_ptr<Object>& made, Read read) {
  uint8_t* bytes = SharedRecordOf(row, place);
  if (!bytes) return 0;
  RecordView record(bytes);
  const std::string stored = record.Text(place.labelOffset, place.labelWidth);
  if (int32_t id = ids.byLabel.Find(stored)) return id;
  const std::string label = FindWholeLabel(place.wholeLabels, stored).value_or(stored);
  made = read(record, label);
  made->SetLabel(label.c_str());
  made->SetId(ids.next++);
  ids.byLabel.Set(stored, made->GetId());
  return made->GetId();
}

// Points the row at the shared record of `label` (null: the row has no
// object), found among the records by the name they hold or made with
// make() (0: no record could be had). When the record is not the one the
// previous point row uses (whose index the row's word still holds), the
// row's flag bit is set and fill(record) rewrites it. Without a record the
// word is 0 and the bit clear.
template <class Make, class Fill>
void WriteSharedRecord(RecordView row, const SharedRecordPlace& place, const char* label, LabelIndex& records,
                       Make make, Fill fill) {
  int previous = row.Word(place.rowWord);
  int index = 0;
  if (label) {
    index = records.Find(label);
    if (!index && (index = make())) records.Set(ListName(RecordView(GetRecord(index))), index);
  }
  row.SetWord(place.rowWord, static_cast<int16_t>(index));
  if (!index) {
    SetFlagBit(row, row_record::kFlags, place.rowFlag, false);
    return;
  }
  if (index == previous) return;
  SetFlagBit(row, row_record::kFlags, place.rowFlag, true);
  fill(RecordView(GetRecord(index)));
}

}  // namespace tarvex
