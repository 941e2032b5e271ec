#pragma once
// The record store's counters, kept in the ModelHeader so that they are saved
// and read with it. The readers clamp to what the store can hold, so that a
// damaged header can never send an index walk past the block table.
//
// Inline, as every record lookup checks its index against the record count.
#include <algorithm>
#include <cstdint>

#include "store/byte_order.h"
#include "store/model_state.h"

namespace tarvex {

inline int16_t ModelHeaderWord(int offset) { return ReadWord(State().header.modelHeader.data() + offset); }
inline void SetModelHeaderWord(int offset, int16_t value) {
  WriteWord(State().header.modelHeader.data() + offset, value);
}
// Advances the model's change counter (word 592) by one.
void RaiseModelChangeCount();

// 0 .. 32000; always 16 x the block count in a sound store
inline int RecordCount() { return std::clamp<int>(ModelHeaderWord(model_header::kRecordCount), 0, kMaxRecords); }
// 0 .. 2000
inline int BlockCount() { return std::clamp<int>(ModelHeaderWord(model_header::kBlockCount), 0, kMaxBlocks); }
int FreeListHead();  // index of the first free record, 0 when none
void SetRecordCount(int count);
void SetBlockCount(int count);
void SetFreeListHead(int index);

}  // namespace tarvex
