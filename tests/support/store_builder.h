#pragma once
// Builds a record store for tests record by record, without the allocator:
// blocks go straight into the block table, records are written field by field
// through RecordView, and the free list is read back as a list of indexes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "store/byte_order.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/store_counters.h"

namespace tarvex::test {

// A fresh process state whose store holds `records` records (a multiple of
// 16), all free and on the free list in ascending order.
inline void MakeStore(int records) {
  ResetState();
  int blocks = records / kRecordsPerBlock;
  for (int b = 1; b <= blocks; ++b) State().blocks[static_cast<size_t>(b)] = std::make_unique<RecordBlock>();
  SetBlockCount(blocks);
  SetRecordCount(records);
  for (int i = 1; i <= records; ++i) {
    RecordView record(GetRecord(i));
    record.SetType(kFreeRecordType);
    record.SetWord(record_common::kNextFree, static_cast<int16_t>(i < records ? i + 1 : 0));
  }
  SetFreeListHead(records > 0 ? 1 : 0);
}

// A view over an existing record.
inline RecordView At(int index) {
  static uint8_t scratch[kRecordSize];
  uint8_t* record = GetRecord(index);
  if (!record) {
    ADD_FAILURE() << "no record " << index;
    return RecordView(scratch);
  }
  return RecordView(record);
}

// Turns record `index` into a record of `type` with all other bytes zero.
// The free list is not touched: tests that need it rebuild it.
inline RecordView Put(int index, int type) {
  RecordView record = At(index);
  std::memset(record.Bytes(), 0, kRecordSize);
  record.SetType(static_cast<int8_t>(type));
  return record;
}

inline bool IsFree(int index) { return At(index).IsFree(); }

inline int TypeAt(int index) { return At(index).Type(); }

// Enters a record at a RowIndexTable position and raises the row count to it.
inline void SetRow(int position, int record) {
  State().header.rowIndexTable[static_cast<size_t>(position)] = static_cast<int16_t>(record);
  uint8_t* rowCount = State().header.rowIndexHeader.data() + row_index_header::kRowCount;
  if (ReadWord(rowCount) < position) WriteWord(rowCount, static_cast<int16_t>(position));
}

inline void SetRowCount(int rows) {
  WriteWord(State().header.rowIndexHeader.data() + row_index_header::kRowCount, static_cast<int16_t>(rows));
}

// The free list from its head, at most record count + 1 entries (so that a
// cycle shows as an over-long list instead of a hang).
inline std::vector<int> FreeList() {
  std::vector<int> list;
  for (int index = FreeListHead(); index != 0 && static_cast<int>(list.size()) <= RecordCount();) {
    list.push_back(index);
    uint8_t* record = GetRecord(index);
    if (!record) break;
    index = RecordView(record).Word(record_common::kNextFree);
  }
  return list;
}

// The indexes from..to, ascending.
inline std::vector<int> Range(int from, int to) {
  std::vector<int> indexes;
  for (int i = from; i <= to; ++i) indexes.push_back(i);
  return indexes;
}

}  // namespace tarvex::test
