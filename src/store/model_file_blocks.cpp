#include "store/model_file_blocks.h"

#include <algorithm>
#include <array>

#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/model_file_layout.h"

namespace tarvex {
namespace {

void Tell(const ModelFileReporter& report, const ModelFileFinding& finding) {
  if (report) report(finding);
}

// The bytes from `at` on, at most `count` of them; none past the file's end.
std::span<const uint8_t> BytesAt(std::span<const uint8_t> file, size_t at, size_t count) {
  if (at >= file.size()) return {};
  return file.subspan(at, std::min(count, file.size() - at));
}

// A version-1 block at `at`: its length word, then that many bytes. `at`
// moves past what was taken.
StoredBlock TakeBlockWithLength(std::span<const uint8_t> file, size_t& at, int size, const char* name,
                                const ModelFileReporter& report) {
  StoredBlock block;
  if (BytesAt(file, at, 2).size() < 2) {
    Tell(report, {ModelFileProblem::kEndsBeforeLength, name});
    return block;
  }
  block.length = static_cast<uint16_t>(ReadWord(file.data() + at));
  at += 2;
  const size_t wanted = static_cast<size_t>(std::min(block.length, size));
  block.bytes = BytesAt(file, at, wanted);
  at += block.bytes.size();
  if (block.length > size)
    Tell(report, {ModelFileProblem::kLengthAboveSize, name, block.length, size});
  else if (block.bytes.size() < wanted)
    Tell(report, {ModelFileProblem::kEndsInsideBlock, name});
  else
    block.whole = true;
  return block;
}

// An older-layout block at its fixed offset.
StoredBlock TakeFixedBlock(std::span<const uint8_t> file, size_t offset, int size, const char* name,
                           const ModelFileReporter& report) {
  StoredBlock block;
  block.length = size;
  block.bytes = BytesAt(file, offset, static_cast<size_t>(size));
  block.whole = block.bytes.size() == static_cast<size_t>(size);
  if (!block.whole) Tell(report, {ModelFileProblem::kEndsBeforeBlockEnd, name});
  return block;
}

// The block's bytes in a zeroed block of its size, for a word the file may
// hold fewer bytes of.
template <size_t Size>
std::array<uint8_t, Size> Padded(const StoredBlock& block) {
  std::array<uint8_t, Size> padded{};
  std::copy_n(block.bytes.begin(), std::min(block.bytes.size(), Size), padded.begin());
  return padded;
}

void CheckRowCount(const StoredBlock& rowIndexHeader, const ModelFileReporter& report) {
  const auto header = Padded<kRowIndexHeaderSize>(rowIndexHeader);
  if (!RowCountWithinLimit(header.data()))
    Tell(report, {ModelFileProblem::kRowCountOutside, "RowIndexHeader",
                  ReadWord(header.data() + row_index_header::kRowCount), kMaxRows});
}

// The record blocks from `at`, as many as the ModelHeader counts and the
// file holds whole.
void TakeRecordBlocks(std::span<const uint8_t> file, size_t at, ModelFileBlocks& blocks,
                      const ModelFileReporter& report) {
  const auto header = Padded<kModelHeaderSize>(blocks.modelHeader);
  CheckStoreCounters(header.data(), report);
  const int counted = ReadWord(header.data() + model_header::kBlockCount);
  blocks.recordBlocksCounted = std::clamp(counted, 0, kMaxBlocks);
  const size_t wanted = static_cast<size_t>(blocks.recordBlocksCounted) * kBlockSize;
  const std::span<const uint8_t> there = BytesAt(file, at, wanted);
  blocks.recordBlocks = there.first(there.size() - there.size() % kBlockSize);
  if (blocks.RecordBlocksHeld() < blocks.recordBlocksCounted)
    Tell(report, {ModelFileProblem::kRecordBlocksMissing, "record blocks", blocks.RecordBlocksHeld(), counted});
}

void ReadVersion1(std::span<const uint8_t> file, ModelFileBlocks& blocks, const ModelFileReporter& report) {
  size_t at = version1_layout::kModelHeaderLength;
  blocks.modelHeader = TakeBlockWithLength(file, at, kModelHeaderSize, "ModelHeader", report);
  if (!blocks.modelHeader.whole) return;
  blocks.rowIndexHeader = TakeBlockWithLength(file, at, kRowIndexHeaderSize, "RowIndexHeader", report);
  if (!blocks.rowIndexHeader.whole) return;
  CheckRowCount(blocks.rowIndexHeader, report);
  blocks.rowIndexTable = TakeBlockWithLength(file, at, kRowIndexEntries * 2, "RowIndexTable", report);
  if (!blocks.rowIndexTable.whole) return;
  blocks.auxiliaryBlock = TakeBlockWithLength(file, at, kAuxiliaryBlockSize, "AuxiliaryBlock", report);
  if (!blocks.auxiliaryBlock.whole) return;
  TakeRecordBlocks(file, at, blocks, report);
}

void ReadOlder(std::span<const uint8_t> file, ModelFileBlocks& blocks, const ModelFileReporter& report) {
  namespace older = older_layout;
  blocks.modelHeader = TakeFixedBlock(file, older::kModelHeader, kModelHeaderSize, "ModelHeader", report);
  if (!blocks.modelHeader.whole) return;
  blocks.rowIndexHeader =
      TakeFixedBlock(file, older::kRowIndex, older::kRowIndexBytes, "RowIndexHeader and RowIndexTable", report);
  if (!blocks.rowIndexHeader.whole) return;
  CheckRowCount(blocks.rowIndexHeader, report);
  blocks.auxiliaryBlock = TakeFixedBlock(file, older::kAuxiliaryBlock, kAuxiliaryBlockSize, "AuxiliaryBlock", report);
  if (!blocks.auxiliaryBlock.whole) return;
  TakeRecordBlocks(file, older::kRecordBlocks, blocks, report);
}

}  // namespace

ModelFileBlocks ReadModelFileBlocks(std::span<const uint8_t> file, const ModelFileReporter& report) {
  ModelFileBlocks blocks;
  if (file.size() < 2) {
    Tell(report, {ModelFileProblem::kNoLayoutVersion});
    return blocks;
  }
  blocks.hasLayout = true;
  blocks.version1 = ReadWord(file.data() + version1_layout::kVersionWord) == version1_layout::kVersion;
  if (blocks.version1)
    ReadVersion1(file, blocks, report);
  else
    ReadOlder(file, blocks, report);
  return blocks;
}

bool CheckStoreCounters(const uint8_t* modelHeader, const ModelFileReporter& report) {
  const int records = ReadWord(modelHeader + model_header::kRecordCount);
  const int blocks = ReadWord(modelHeader + model_header::kBlockCount);
  const int freeListHead = ReadWord(modelHeader + model_header::kFreeListHead);
  bool sound = true;
  const auto problem = [&](ModelFileFinding finding) {
    sound = false;
    Tell(report, finding);
  };
  if (blocks < 0 || blocks > kMaxBlocks) problem({ModelFileProblem::kBlockCountOutside, "ModelHeader", blocks, kMaxBlocks});
  if (records != blocks * kRecordsPerBlock)
    problem({ModelFileProblem::kRecordCountNotBlocks, "ModelHeader", records, blocks});
  if (freeListHead < 0 || freeListHead > records)
    problem({ModelFileProblem::kFreeListHeadOutside, "ModelHeader", freeListHead, records});
  return sound;
}

bool RowCountWithinLimit(const uint8_t* rowIndexHeader) {
  const int rows = ReadWord(rowIndexHeader + row_index_header::kRowCount);
  return rows >= 0 && rows <= kMaxRows;
}

}  // namespace tarvex
