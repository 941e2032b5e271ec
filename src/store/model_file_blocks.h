#pragma once
// The one reader of a model file's layout: where its header blocks and
// record blocks lie in its bytes, either layout (model_file_layout.h), and
// what is wrong on the way, told to a reporter. It reads nothing into the
// store: the library's open (model_file_reader.cpp) takes the blocks into
// the model in hand, and pipedb shows them as they are stored. The prose is
// doc/model-file.md.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "store/record.h"

namespace tarvex {

// One header block as the file holds it.
struct StoredBlock {
  // The bytes at the block's place, at most its size: fewer where the file
  // ends or a version-1 length word says fewer. Empty when the block could
  // not be located (a version-1 file ends before its length word, or an
  // earlier block could not be read).
  std::span<const uint8_t> bytes;
  // Version 1: the block's length word; the older layout: its fixed size.
  int length = 0;
  // The block was there whole: its length within its size and every byte
  // of that length in the file.
  bool whole = false;
};

// Where the blocks of a model file lie in its bytes.
struct ModelFileBlocks {
  bool hasLayout = false;  // the file holds a first word: the layout version
  bool version1 = false;   // the first word names version 1; otherwise the older layout
  StoredBlock modelHeader;
  StoredBlock rowIndexHeader;
  // Version 1: the RowIndexTable. The older layout keeps the RowIndexHeader
  // and its table of kRowIndexTableEntries entries as one block, which is
  // `rowIndexHeader` then; this one stays empty.
  StoredBlock rowIndexTable;
  StoredBlock auxiliaryBlock;
  // The record blocks that the ModelHeader counts (kept to 0 .. 2000), once
  // every header block was read whole; `recordBlocks` holds the first of
  // them that the file holds whole, kBlockSize bytes each.
  int recordBlocksCounted = 0;
  std::span<const uint8_t> recordBlocks;
  int RecordBlocksHeld() const { return static_cast<int>(recordBlocks.size() / kBlockSize); }
};

// What the reader finds wrong, in file order. Reading stops at the first
// block that cannot be read whole; the counts are told and reading goes on.
enum class ModelFileProblem {
  kNoLayoutVersion,     // the file is too short to hold a layout version
  kEndsBeforeLength,    // version 1: the file ends before a block's length word
  kLengthAboveSize,     // version 1: a length word names more than its block holds
  kEndsInsideBlock,     // version 1: the file ends inside a block
  kEndsBeforeBlockEnd,  // the older layout: the file ends before the end of a block
  kRowCountOutside,     // the RowIndexHeader's row count is outside 0 .. 9999
  kBlockCountOutside,   // the ModelHeader's block count is outside 0 .. 2000
  kRecordCountNotBlocks,  // its record count is not 16 times its block count
  kFreeListHeadOutside,   // its free-list head names no record of the store
  kRecordBlocksMissing,   // the file holds fewer record blocks than counted
};

struct ModelFileFinding {
  ModelFileProblem problem;
  const char* block = "";  // the block it concerns: "ModelHeader", "RowIndexHeader", ...
  int value = 0;           // the length, count or head read; the blocks held
  int limit = 0;           // the block's size; the block count it is measured by
};

// Told each finding as the reader meets it.
using ModelFileReporter = std::function<void(const ModelFileFinding&)>;

// The blocks of the model file whose bytes these are, as views of those
// bytes: valid while they are. `report` may be empty.
ModelFileBlocks ReadModelFileBlocks(std::span<const uint8_t> file, const ModelFileReporter& report);

// The store counters of a ModelHeader: true when they describe a store
// (block count within 0 .. 2000, 16 records a block, a free-list head
// within the records); each counter that does not is told to `report`.
bool CheckStoreCounters(const uint8_t* modelHeader, const ModelFileReporter& report);

// Whether a RowIndexHeader's row count lies within 0 .. 9999.
bool RowCountWithinLimit(const uint8_t* rowIndexHeader);

}  // namespace tarvex
