// Merging the view-settings records of the model file on disk into the
// store: the file is read as far as its header blocks and record blocks go,
// every length checked against its block, and only records of the types
// 'd', 'e' and 'f' are taken over.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "config/view_settings.h"
#include "platform/bounded_read.h"
#include "platform/paths.h"
#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/model_file_blocks.h"
#include "store/model_file_layout.h"
#include "store/model_state.h"
#include "store/record.h"
#include "store/record_links.h"
#include "store/record_store.h"
#include "store/store_counters.h"
#include "text/matching.h"
#include "text/trims.h"

namespace tarvex {
namespace {

namespace mh = model_header;

// The store counters of the file's ModelHeader.
struct FileCounters {
  int recordCount = 0;
  int blockCount = 0;
  int freeListHead = 0;
};

bool ReadLength(std::istream& in, int& length) {
  uint8_t word[2];
  if (!in.read(reinterpret_cast<char*>(word), sizeof word)) return false;
  length = static_cast<uint16_t>(ReadWord(word));
  return true;
}

// Reads a length word and skips a block of at most `limit` bytes.
bool SkipBlock(std::istream& in, int limit) {
  int length = 0;
  if (!ReadLength(in, length) || length > limit) return false;
  in.ignore(length);
  return in.gcount() == length;
}

// Reads the version word and the header blocks of a version-1 file, leaving
// the stream at its first record block. Nothing when the file is of another
// layout, a block is longer than its limit, or the counters describe no
// store.
std::optional<FileCounters> ReadHeaderBlocks(std::istream& in) {
  uint8_t version[2];
  if (!in.read(reinterpret_cast<char*>(version), sizeof version) || ReadWord(version) != version1_layout::kVersion)
    return std::nullopt;
  std::array<uint8_t, kModelHeaderSize> header{};  // the open model's header is not touched
  int length = 0;
  if (!ReadLength(in, length) || length > kModelHeaderSize || length < mh::kFreeListHead + 2 ||
      !in.read(reinterpret_cast<char*>(header.data()), length))
    return std::nullopt;
  if (!CheckStoreCounters(header.data(), {})) return std::nullopt;
  FileCounters file{ReadWord(header.data() + mh::kRecordCount), ReadWord(header.data() + mh::kBlockCount),
                    ReadWord(header.data() + mh::kFreeListHead)};
  if (!SkipBlock(in, kRowIndexHeaderSize) || !SkipBlock(in, kRowIndexEntries * 2) ||
      !SkipBlock(in, kAuxiliaryBlockSize))
    return std::nullopt;
  return file;
}

// Grows the store to `blocks` blocks (fewer when memory runs out) and
// answers the first new record, 0 when none was added. Every block between
// the old last one and the new last one is made, so that every index up to
// the new record count names a record. The new records are marked free,
// except the first record of the new last block, which is left allocated
// and untyped as a block allocation leaves it.
int GrowStore(int blocks) {
  const int oldBlocks = BlockCount();
  int held = oldBlocks;
  while (held < blocks) {
    std::unique_ptr<RecordBlock> block(new (std::nothrow) RecordBlock{});
    if (!block) break;
    State().blocks[static_cast<size_t>(++held)] = std::move(block);
  }
  if (held == oldBlocks) return 0;
  SetBlockCount(held);
  SetRecordCount(held * kRecordsPerBlock);
  const int untyped = (held - 1) * kRecordsPerBlock + 1;
  for (int index = oldBlocks * kRecordsPerBlock + 1; index <= RecordCount(); ++index)
    if (index != untyped) RecordView(GetRecord(index)).SetType(kFreeRecordType);
  return oldBlocks * kRecordsPerBlock + 1;
}

// The new records that are still free after the merge head the free list,
// in ascending order; the old list follows them.
void LinkNewFreeRecords(int firstNew) {
  int next = FreeListHead();
  for (int index = RecordCount(); index >= firstNew; --index) {
    RecordView record(GetRecord(index));
    if (!record.IsFree()) continue;
    record.SetWord(record_common::kNextFree, static_cast<int16_t>(next));
    next = index;
  }
  SetFreeListHead(next);
}

bool IsViewSettingsType(int8_t type) {
  return type == record_type::kViewSettingsD || type == record_type::kViewSettingsE ||
         type == record_type::kViewSettingsF;
}

// Block by block, up to the store's block count; the first block that cannot
// be read ends the copy, as no later one can be read either.
void CopyViewSettingsRecords(std::istream& in) {
  RecordBlock block;
  for (int b = 1; b <= BlockCount(); ++b) {
    if (!in.read(reinterpret_cast<char*>(block.data()), kBlockSize)) return;
    for (int slot = 0; slot < kRecordsPerBlock; ++slot) {
      const uint8_t* from = block.data() + slot * kRecordSize;
      uint8_t* to = GetRecord((b - 1) * kRecordsPerBlock + slot + 1);
      if (to != nullptr && IsViewSettingsType(static_cast<int8_t>(from[record_common::kType])))
        std::copy_n(from, kRecordSize, to);
    }
  }
}

// The model file that `modelPath` names: trailing spaces cut, ".dbs"
// appended unless it is the extension already (in any case), found ignoring
// case when the exact name is missing.
std::optional<std::filesystem::path> ModelFileOf(const std::string& modelPath) {
  std::string path = modelPath;
  path.resize(static_cast<size_t>(TrimTrailingSpaces(path.data()) - path.data()));
  if (!EqualIgnoringCase(SplitPath(path).extension.c_str(), kModelFileExtension)) path += kModelFileExtension;
  return FindFileIgnoringCase(path);
}

}  // namespace

void MergeViewSettingsFromStream(std::istream& in) {
  std::optional<FileCounters> file = ReadHeaderBlocks(in);
  if (!file) return;
  int firstNew = 0;
  if (file->blockCount > BlockCount()) firstNew = GrowStore(file->blockCount);
  else SetFreeListHead(file->freeListHead);
  CopyViewSettingsRecords(in);
  if (firstNew != 0) LinkNewFreeRecords(firstNew);
}

void MergeViewSettingsFromFile(const std::string& modelPath) {
  std::optional<std::filesystem::path> path = ModelFileOf(modelPath);
  if (!path) return;
  // Only a regular file is read (a FIFO would hold the read up), and no
  // more of it than a model file can hold.
  ReadProblem problem;
  const int fd = OpenRegularFile(*path, O_RDONLY, problem);
  if (fd < 0) return;
  std::string bytes;
  bool longer = false;
  const bool read = ReadAtMost(fd, kLongestModelFile, bytes, longer);
  close(fd);
  std::istringstream in(bytes);
  if (read) MergeViewSettingsFromStream(in);
}

}  // namespace tarvex
