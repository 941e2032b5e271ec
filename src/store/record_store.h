#pragma once
// The record store: the model's 80-byte records, addressed by a 1-based
// 16-bit index (0 names no record), held in blocks of 16 in the process-wide
// block table. Its counters live in the ModelHeader (store_counters.h).
//
// Every index that these functions take or read from a record is checked
// against the store, and every walk over record links ends after at most
// record-count steps, so a damaged model can make no walk loop or stray.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "store/model_state.h"
#include "store/record.h"
#include "store/store_counters.h"

namespace tarvex {

// --- Records (record_store.cpp) ---

// Where record `index` lies: its block (1-based) and its byte offset there.
constexpr int BlockOf(int index) { return (index + kRecordsPerBlock - 1) / kRecordsPerBlock; }
constexpr int OffsetInBlock(int index) { return (index - 1) % kRecordsPerBlock * kRecordSize; }

// The record's 80 bytes, or null for an index outside 1 .. record count.
// Inline: the translation and every walk over the store ask for records.
inline uint8_t* GetRecord(int index) {
  if (index <= 0 || index > RecordCount()) return nullptr;
  RecordBlock* block = State().blocks[BlockOf(index)].get();
  return block ? block->data() + OffsetInBlock(index) : nullptr;
}
// The record at `index` when it is of `type`; null otherwise.
inline uint8_t* RecordOfType(int index, int8_t type) {
  uint8_t* bytes = GetRecord(index);
  return bytes && RecordView(bytes).Type() == type ? bytes : nullptr;
}
// The record that the word at `linkOffset` of `record` names when it is of
// `type`; null when the word names none or one of another type.
inline uint8_t* LinkedRecordOfType(RecordView record, int linkOffset, int8_t type) {
  return RecordOfType(record.Word(linkOffset), type);
}
// A record of type 0 with bytes 2-3 zero, taken from the free list or from a
// new block; 0 when the store holds 32000 records and none is free, or when
// no block can be had (counted in State().refusedRecords).
int AllocRecord();
// Zeroes the record, marks it free and puts it at the head of the free list.
// Out-of-range indexes and records already free are ignored.
void FreeRecord(int index);
// Releases every block; record count, block count and free-list head become 0.
void FreeAllRecords();
// Copies the 80 bytes of one record over another.
void CopyRecord(int destination, int source);
// Rebuilds the free list from the type bytes, in ascending index order.
void RebuildFreeList();

// --- Trimming (pack_model.cpp) ---

// Releases trailing free blocks, keeping one whole free block when the last
// used record ends a block. Leaves the free list alone: run RebuildFreeList
// afterwards.
void LameAttemptToPackModel();

// --- The pre-save sweep (unreachable_records.cpp) ---

// Frees every record that nothing in the model reaches, and every scratch
// record of type 85.
void CollectUnreachableRecords();
// The records that the sweep keeps, by index (entry 0 unused): what the
// roots reach and the records on the free list. Nothing is changed.
std::vector<bool> ReachableRecords();

// --- Type lists (type_lists.cpp) ---
// Records of certain types are chained per type into doubly linked lists
// (bytes 4-5 previous, 6-7 next); the ModelHeader holds a count word and a
// head word for each list.

// The twenty lists: the type of their records (type 26 shares the list of
// type 12) and the ModelHeader offset of the count word; the head word
// follows it.
struct TypeListWords {
  int type;
  int countWord;
};
std::span<const TypeListWords> TypeLists();
// The head word of the list that records of `type` belong to, or null.
uint8_t* TypeListHeadForType(int type);
// The head word of the list of the record's type, or null when the index
// names no record or its type has no list.
uint8_t* GetTypeListHead(int index);
// Pushes the record at the front of its type list.
void LinkRecordToTypeList(int index);
// Takes the record out of its type list.
void UnlinkRecordFromTypeList(int index);
// The first record from `start` on along the next links whose name text at
// byte 8 equals `name`, ignoring ASCII case; 0 when there is none.
int FindNamedRecord(int start, std::string_view name);
// Replace-or-insert by name: a record of the list at `headWord` with the name
// of `newRecord` has its dependants freed and takes the 80 bytes of
// `newRecord` but keeps its own list links (`newRecord` stays the caller's);
// without one, `newRecord` goes to the front of the list.
void StoreRecordByName(uint8_t* headWord, int newRecord);
// Recounts every type list into its count word.
void RecountTypeLists();
// The number of records of the list from `start`. The list is cut where a
// record's type differs from the one before it; the count stops there.
int CountTypeList(int start);

// --- The split index: one 16-bit link over byte 1 (high) and byte 79 (low) ---

inline void SetSplitIndex(uint8_t* record, int index) { RecordView(record).SetSplitIndex(index); }
inline int GetSplitIndex(uint8_t* record) { return RecordView(record).GetSplitIndex(); }

// --- Row positions (row_walk.cpp) ---
// Positions are RowIndexTable entries, 1 .. row count.

// True when the entry names a record of non-zero type that is not a comment.
bool IsPointRowAt(int position);
// The nearest point row below `position`, or 0.
int PrevPointRow(int position);
// The nearest point row above `position` up to the row count, or 0.
int NextPointRow(int position);
// NextPointRow, but 0 when that row starts a new run (kind letter F).
int NextConnectedPointRow(int position);

}  // namespace tarvex
