#include "store/row_index.h"

#include <algorithm>

#include "store/byte_order.h"
#include "store/model_state.h"
#include "store/record_store.h"

namespace tarvex {

int RowCount() {
  int rows = ReadWord(State().header.rowIndexHeader.data() + row_index_header::kRowCount);
  return std::clamp(rows, 0, kMaxRows);
}

void SetRowIndexEntry(int position, int index) {
  if (position < 1 || position > kMaxRows) return;
  State().header.rowIndexTable[static_cast<size_t>(position)] = static_cast<int16_t>(index);
}

void StoreRowCount(int rows) {
  WriteWord(State().header.rowIndexHeader.data() + row_index_header::kRowCount,
            static_cast<int16_t>(std::clamp(rows, 0, kMaxRows)));
}

int RecordAtPosition(int position) {
  if (position < 1 || position > kMaxRows) return 0;
  int index = RowIndexEntry(position);
  if (GetRecord(index)) return index;
  index = AllocRecord();
  if (!GetRecord(index)) return 0;
  SetRowIndexEntry(position, index);
  if (RowCount() < position) StoreRowCount(position);
  return index;
}

}  // namespace tarvex
