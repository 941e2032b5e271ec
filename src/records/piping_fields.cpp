#include "records/piping_fields.h"

#include <cstring>

#include "store/header_layout.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "text/blank_text.h"
#include "text/trims.h"

namespace tarvex {

std::string WithoutTrailingSpaces(std::string text) {
  text.resize(static_cast<size_t>(TrimTrailingSpaces(text.data()) - text.data()));
  return text;
}

std::string ListName(RecordView record) {
  return record.Text(record_common::kListName, kRecordSize - record_common::kListName);
}

void SetFlagBit(RecordView record, int offset, int16_t bit, bool on) {
  int16_t word = record.Word(offset);
  record.SetWord(offset, static_cast<int16_t>(on ? word | bit : word & ~bit));
}

}  // namespace tarvex
