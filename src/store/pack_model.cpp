#include "store/model_state.h"
#include "store/record_store.h"
#include "store/store_counters.h"

namespace tarvex {
namespace {

// The highest index whose record is in use, 0 when none is. A block that is
// missing counts as free, so that trimming drops it.
int HighestUsedRecord() {
  for (int i = RecordCount(); i > 0; --i) {
    uint8_t* record = GetRecord(i);
    if (record && !RecordView(record).IsFree()) return i;
  }
  return 0;
}

}  // namespace

void LameAttemptToPackModel() {
  int used = HighestUsedRecord();
  if (used >= RecordCount()) return;
  // The smallest multiple of 16 strictly above the last used record: a model
  // whose last used record ends a block keeps one whole free block.
  int records = used + kRecordsPerBlock - used % kRecordsPerBlock;
  if (records > RecordCount()) return;
  int blocks = records / kRecordsPerBlock;
  for (int b = blocks + 1; b <= kMaxBlocks; ++b) State().blocks[b].reset();
  SetRecordCount(records);
  SetBlockCount(blocks);
}

}  // namespace tarvex
