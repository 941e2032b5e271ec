#include "facade/piping_fields.h"

#include <cstring>

#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "text/blank_text.h"
#include "text/trims.h"

namespace tarvex {

std::string WithoutTrailingSpaces(std::string text) {
  text.resize(static_cast<size_t>(TrimTrailingSpaces(text.data()) - text.data()));
  return text;
}

int TakeRecord(int8_t type) {
  int index = AllocRecord();
  uint8_t* bytes = GetRecord(index);
  if (!bytes) return 0;
  std::memset(bytes, 0, kRecordSize);
  RecordView(bytes).SetType(type);
  return index;
}

int RecordAtPosition(int position) {
  if (position < 1 || position > kMaxRows) return 0;
  int index = RowIndexEntry(position);
  if (GetRecord(index)) return index;
  index = AllocRecord();
  if (!GetRecord(index)) return 0;
  HeaderBlocks& header = State().header;
  header.rowIndexTable[static_cast<size_t>(position)] = static_cast<int16_t>(index);
  uint8_t* rowCount = header.rowIndexHeader.data() + row_index_header::kRowCount;
  if (ReadWord(rowCount) < position) WriteWord(rowCount, static_cast<int16_t>(position));
  return index;
}

std::string ListName(RecordView record) {
  return record.Text(record_common::kListName, kRecordSize - record_common::kListName);
}

void SetFlagBit(RecordView record, int offset, int16_t bit, bool on) {
  int16_t word = record.Word(offset);
  record.SetWord(offset, static_cast<int16_t>(on ? word | bit : word & ~bit));
}

void FillBlank(RecordView record, int offset, int width) {
  FillBlankField(reinterpret_cast<char*>(record.Bytes() + offset), static_cast<size_t>(width));
}

}  // namespace tarvex
