#pragma once
// The record store that the record-level fuzz targets read from: the
// input's first records (at most kMaxFuzzRecords of them), every other
// record free, and the free list rebuilt. `extraBlocks` counts the blocks
// beyond those that the input's records fill whole, so that the writers
// under test find free records.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "store/byte_order.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "store/store_counters.h"

namespace fuzzing {

inline constexpr int kMaxFuzzRecords = 64;
inline constexpr int kMaxFuzzPositions = 63;

// The row index: `rows` entries read as words from `at` on, as far as the
// input holds them, and the row count `rows`. Answers the offset past them.
inline size_t LoadFuzzRowIndex(const uint8_t* data, size_t size, size_t at, int rows) {
  for (int p = 1; p <= rows && at + 2 <= size; ++p, at += 2) tarvex::SetRowIndexEntry(p, tarvex::ReadWord(data + at));
  tarvex::StoreRowCount(rows);
  return at;
}

inline void LoadFuzzStore(const uint8_t* data, size_t size, int extraBlocks) {
  const int records = std::min<int>(static_cast<int>(size / tarvex::kRecordSize), kMaxFuzzRecords);
  const int blocks = records / tarvex::kRecordsPerBlock + extraBlocks;
  for (int b = 1; b <= blocks; ++b) tarvex::State().blocks[static_cast<size_t>(b)] = std::make_unique<tarvex::RecordBlock>();
  tarvex::SetBlockCount(blocks);
  tarvex::SetRecordCount(blocks * tarvex::kRecordsPerBlock);
  for (int i = 0; i < records; ++i) std::memcpy(tarvex::GetRecord(i + 1), data + i * tarvex::kRecordSize, tarvex::kRecordSize);
  for (int i = records + 1; i <= tarvex::RecordCount(); ++i) tarvex::GetRecord(i)[0] = static_cast<uint8_t>(tarvex::kFreeRecordType);
  tarvex::RebuildFreeList();
}

}  // namespace fuzzing
