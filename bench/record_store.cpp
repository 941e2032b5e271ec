// The record store on a full store of 32,000 records: taking and giving back
// records, rebuilding the free list, and the pre-save sweep.
#include <benchmark/benchmark.h>

#include "store/model_state.h"
#include "store/record_links.h"
#include "store/record_store.h"
#include "store/store_counters.h"

namespace {
using namespace tarvex;

void SetWordOf(int index, int offset, int value) {
  RecordView(GetRecord(index)).SetWord(offset, static_cast<int16_t>(value));
}

// Grows the store to 32,000 records through AllocRecord.
void FillStore() {
  ResetState();
  while (AllocRecord() != 0) {
  }
}

// A full store shaped like a model: 9,999 rows, each with a support record
// and its continuation record, the rest continuation records that nothing
// names (the sweep frees them).
void FillWithRows() {
  FillStore();
  uint8_t* rowCount = State().header.rowIndexHeader.data() + row_index_header::kRowCount;
  for (int p = 1; p <= kMaxRows; ++p) {
    int row = 3 * p - 2;
    RecordView(GetRecord(row)).SetType(record_type::kPoint);
    SetWordOf(row, row_links::kElementSlots[0], row + 1);
    RecordView(GetRecord(row + 1)).SetType(record_type::kSupport);
    SetWordOf(row + 1, element_links::kSupportContinuation, row + 2);
    RecordView(GetRecord(row + 2)).SetType(18);
    State().header.rowIndexTable[static_cast<size_t>(p)] = static_cast<int16_t>(row);
  }
  WriteWord(rowCount, kMaxRows);
  for (int i = 3 * kMaxRows + 1; i <= kMaxRecords; ++i) RecordView(GetRecord(i)).SetType(42);
}

// One record freed and taken again, on a full store.
void BM_FreeAndAllocRecord(benchmark::State& state) {
  FillStore();
  int index = 1;
  for (auto _ : state) {
    FreeRecord(index);
    benchmark::DoNotOptimize(AllocRecord());
    index = index % kMaxRecords + 1;
  }
}
BENCHMARK(BM_FreeAndAllocRecord);

// Every record of a full store taken: 2,000 new blocks.
void BM_AllocRecordToFull(benchmark::State& state) {
  for (auto _ : state) FillStore();
  state.SetItemsProcessed(state.iterations() * kMaxRecords);
}
BENCHMARK(BM_AllocRecordToFull)->Unit(benchmark::kMicrosecond);

// Rebuilding the free list over 32,000 records, every other one free.
void BM_RebuildFreeList(benchmark::State& state) {
  FillStore();
  for (int i = 1; i <= kMaxRecords; i += 2) FreeRecord(i);
  for (auto _ : state) RebuildFreeList();
  state.SetItemsProcessed(state.iterations() * kMaxRecords);
}
BENCHMARK(BM_RebuildFreeList)->Unit(benchmark::kMicrosecond);

// The sweep over a full store of rows; the records it frees are given back
// their type outside the timing.
void BM_CollectUnreachableRecords(benchmark::State& state) {
  FillWithRows();
  for (auto _ : state) {
    CollectUnreachableRecords();
    state.PauseTiming();
    for (int i = 3 * kMaxRows + 1; i <= kMaxRecords; ++i) RecordView(GetRecord(i)).SetType(42);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kMaxRecords);
}
BENCHMARK(BM_CollectUnreachableRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
