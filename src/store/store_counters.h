#pragma once
// The record store's counters, kept in the ModelHeader so that they are saved
// and read with it. The readers clamp to what the store can hold, so that a
// damaged header can never send an index walk past the block table.
#include <cstdint>

namespace tarvex {

int16_t ModelHeaderWord(int offset);
void SetModelHeaderWord(int offset, int16_t value);
// Advances the model's change counter (word 592) by one.
void RaiseModelChangeCount();

int RecordCount();   // 0 .. 32000; always 16 x the block count in a sound store
int BlockCount();    // 0 .. 2000
int FreeListHead();  // index of the first free record, 0 when none
void SetRecordCount(int count);
void SetBlockCount(int count);
void SetFreeListHead(int index);

// Whether the counters of a ModelHeader (the open model's or one read from a
// file) describe a store: at most 2,000 blocks, 16 records a block and a
// free-list head inside the store.
bool CountersDescribeStore(const uint8_t* modelHeader);

}  // namespace tarvex
