#include "store/record_store.h"

#include <cstring>
#include <new>

#include "store/model_state.h"
#include "store/record_release.h"
#include "store/store_counters.h"

namespace tarvex {
namespace {

bool IsFreeRecord(int index) {
  uint8_t* record = GetRecord(index);
  return record && RecordView(record).IsFree();
}

// The first free record above `index`, or 0.
int FirstFreeRecordAbove(int index) {
  for (int i = index < 0 ? 1 : index + 1; i <= RecordCount(); ++i)
    if (IsFreeRecord(i)) return i;
  return 0;
}

// Takes a free record off the free list. A view-settings record may stand
// where the head points; then the first free record above it is taken.
int TakeFromFreeList() {
  int head = FreeListHead();
  if (head == 0) return 0;
  int taken = IsFreeRecord(head) ? head : FirstFreeRecordAbove(head);
  SetFreeListHead(taken ? RecordView(GetRecord(taken)).Word(record_common::kNextFree) : 0);
  return taken;
}

// Appends one zero-filled block of free records and takes the first of them;
// the other fifteen become the free list. 0 when the table is full or no
// memory is left.
int TakeFromNewBlock() {
  int block = BlockCount() + 1;
  if (block > kMaxBlocks) return 0;
  std::unique_ptr<RecordBlock> bytes(new (std::nothrow) RecordBlock{});
  if (!bytes) return 0;
  State().blocks[block] = std::move(bytes);
  SetBlockCount(block);
  int last = block * kRecordsPerBlock;
  SetRecordCount(last);
  int first = last - kRecordsPerBlock + 1;
  for (int i = first; i <= last; ++i) {
    RecordView record(GetRecord(i));
    record.SetType(kFreeRecordType);
    record.SetWord(record_common::kNextFree, static_cast<int16_t>(i < last ? i + 1 : 0));
  }
  SetFreeListHead(first + 1);
  return first;
}

}  // namespace

int AllocRecord() {
  int taken = TakeFromFreeList();
  if (taken == 0) taken = TakeFromNewBlock();
  if (taken == 0) {
    ++State().refusedRecords;  // a save that needed it fails (facade/save_file.cpp)
    return 0;
  }
  RecordView record(GetRecord(taken));
  record.SetType(0);
  record.SetWord(record_common::kNextFree, 0);
  return taken;
}

void ReleaseRecord(int index) {
  uint8_t* bytes = GetRecord(index);
  if (!bytes) return;
  RecordView record(bytes);
  std::memset(bytes, 0, kRecordSize);
  record.SetType(kFreeRecordType);
  record.SetWord(record_common::kNextFree, static_cast<int16_t>(FreeListHead()));
  SetFreeListHead(index);
}

void FreeRecord(int index) {
  uint8_t* record = GetRecord(index);
  if (record && !RecordView(record).IsFree()) ReleaseRecord(index);
}

void FreeAllRecords() {
  for (auto& block : State().blocks) block.reset();
  SetRecordCount(0);
  SetBlockCount(0);
  SetFreeListHead(0);
}

void CopyRecord(int destination, int source) {
  uint8_t* to = GetRecord(destination);
  const uint8_t* from = GetRecord(source);
  if (to && from && to != from) std::memcpy(to, from, kRecordSize);
}

void RebuildFreeList() {
  SetFreeListHead(0);
  uint8_t* previous = nullptr;
  for (int i = 1; i <= RecordCount(); ++i) {
    uint8_t* bytes = GetRecord(i);
    if (!bytes || !RecordView(bytes).IsFree()) continue;
    RecordView(bytes).SetWord(record_common::kNextFree, 0);
    if (previous)
      RecordView(previous).SetWord(record_common::kNextFree, static_cast<int16_t>(i));
    else
      SetFreeListHead(i);
    previous = bytes;
  }
}

}  // namespace tarvex
