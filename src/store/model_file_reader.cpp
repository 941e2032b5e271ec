#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <utility>

#include "platform/paths.h"
#include "platform/prompt.h"
#include "store/byte_order.h"
#include "store/model_file.h"
#include "store/model_file_buffer.h"
#include "store/model_file_layout.h"
#include "store/model_file_stamps.h"
#include "store/model_file_upgrades.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/store_counters.h"
#include "units/custom_units.h"
#include "units/unit_tables.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;
namespace mh = model_header;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

uint8_t* ModelHeader() { return State().header.modelHeader.data(); }
uint8_t* RowIndexTableBytes() { return reinterpret_cast<uint8_t*>(State().header.rowIndexTable.data()); }
constexpr int kRowIndexTableSize = kRowIndexEntries * 2;

// What opening changes, kept until the read is taken or declined. The
// blocks are kept only once the file was opened and the store emptied.
class ModelInHand {
 public:
  ModelInHand()
      : header_(State().header), modelName_(State().modelName), modelBasePath_(State().modelBasePath) {
    std::copy_n(State().lastTimeStamp, kStampSize, lastTimeStamp_);
  }
  // Moves the blocks aside, so that emptying the store releases nothing.
  void SetStoreAside() {
    blocks_ = std::move(State().blocks);
    storeSetAside_ = true;
  }
  void PutBack() {
    ModelState& s = State();
    s.header = header_;
    s.modelName = modelName_;
    s.modelBasePath = modelBasePath_;
    std::copy_n(lastTimeStamp_, kStampSize, s.lastTimeStamp);
    if (storeSetAside_) s.blocks = std::move(blocks_);
  }

 private:
  static constexpr int kStampSize = sizeof(ModelState::lastTimeStamp);
  HeaderBlocks header_;
  std::string modelName_;
  std::string modelBasePath_;
  char lastTimeStamp_[kStampSize];
  decltype(ModelState::blocks) blocks_;
  bool storeSetAside_ = false;
};

bool ReadBytes(std::FILE* file, uint8_t* into, int count) {
  return std::fread(into, 1, static_cast<size_t>(count), file) == static_cast<size_t>(count);
}

bool SeekTo(std::FILE* file, long offset) { return std::fseek(file, offset, SEEK_SET) == 0; }

// Reads a length word and then the block. A length larger than the block
// fills the block and fails: the file is not the layout it claims, and
// nothing is read past the block.
bool ReadBlockWithLength(std::FILE* file, uint8_t* block, int blockSize, int& length) {
  uint8_t word[2];
  if (!ReadBytes(file, word, 2)) return false;
  length = static_cast<uint16_t>(ReadWord(word));
  return ReadBytes(file, block, std::min(length, blockSize)) && length <= blockSize;
}

bool HasValidRowCount() {
  int rows = ReadWord(State().header.rowIndexHeader.data() + row_index_header::kRowCount);
  return rows >= 0 && rows <= kMaxRows;
}

void ApplyFloat414Rule() {
  uint8_t* at = State().header.auxiliaryBlock.data() + auxiliary_block::kFloat414;
  if (ReadFloat(at) == 0.0f) WriteFloat(at, auxiliary_block::kFloat414WhenZero);
}

// Reads as many blocks as the ModelHeader counts, up to the store's limit.
// Counters that do not describe a store (more blocks than the limit, a
// record count other than 16 per block, a free-list head outside the store)
// make the file incomplete. A block that cannot be read is left zero-filled.
bool ReadRecordBlocks(std::FILE* file) {
  bool complete = CountersDescribeStore(ModelHeader());
  int blocksToRead = std::clamp<int>(ReadWord(ModelHeader() + mh::kBlockCount), 0, kMaxBlocks);
  for (int b = 1; b <= blocksToRead; ++b) {
    std::unique_ptr<RecordBlock> block(new (std::nothrow) RecordBlock{});
    if (!block) return false;
    if (!ReadBytes(file, block->data(), kBlockSize)) {
      block->fill(0);
      complete = false;
    }
    State().blocks[b] = std::move(block);
  }
  return complete;
}

// After a read that stopped early or met counters beyond their limits: the
// counters describe the blocks actually held, so that no walk over the
// store or the row index leaves them.
void KeepCountersWithinWhatWasRead() {
  ModelState& s = State();
  int held = 0;
  while (held < kMaxBlocks && s.blocks[held + 1]) ++held;
  for (int b = held + 1; b <= kMaxBlocks; ++b) s.blocks[b].reset();
  uint8_t* header = ModelHeader();
  int recordCount = held * kRecordsPerBlock;
  WriteWord(header + mh::kBlockCount, static_cast<int16_t>(held));
  WriteWord(header + mh::kRecordCount, static_cast<int16_t>(recordCount));
  int freeListHead = ReadWord(header + mh::kFreeListHead);
  if (freeListHead < 0 || freeListHead > recordCount) WriteWord(header + mh::kFreeListHead, 0);
  uint8_t* rows = s.header.rowIndexHeader.data() + row_index_header::kRowCount;
  WriteWord(rows, static_cast<int16_t>(std::clamp<int>(ReadWord(rows), 0, kMaxRows)));
}

// The model file being read, and whether the stamps may go back into it.
struct OpenedModelFile {
  ModelFileBuffer buffer;  // before the file, which is closed first
  File file;
  bool writable = false;
};

// Reading never needs write access: a file the user may only read (another
// user's model, a read-only medium) is read without its stamps going back.
OpenedModelFile OpenModelFile(const fs::path& path) {
  bool writable = true;
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (!file) {
    writable = false;
    file = std::fopen(path.c_str(), "rb");
  }
  if (!file) return {};
  ModelFileBuffer buffer = BufferModelFile(file);
  return {std::move(buffer), File(file), writable};
}

// The stamped ModelHeader goes back into the file at once, exactly over the
// bytes it was read from, when the file may be written.
void WriteBackModelHeader(std::FILE* file, bool writable, long offset, int length) {
  if (!writable) return;
  if (SeekTo(file, offset)) std::fwrite(ModelHeader(), 1, static_cast<size_t>(length), file);
  std::fflush(file);
}

bool ReadVersion1Layout(std::FILE* file, bool writable, const std::string& baseName) {
  namespace v1 = version1_layout;
  HeaderBlocks& h = State().header;
  int length = 0;
  if (!ReadBlockWithLength(file, h.modelHeader.data(), kModelHeaderSize, length)) return false;
  StampOpenedModel(h.modelHeader.data(), baseName);
  WriteBackModelHeader(file, writable, v1::kModelHeader, length);
  if (!SeekTo(file, v1::kModelHeader + length)) return false;

  if (!ReadBlockWithLength(file, h.rowIndexHeader.data(), kRowIndexHeaderSize, length) || !HasValidRowCount())
    return false;
  h.rowIndexTable.fill(0);
  if (!ReadBlockWithLength(file, RowIndexTableBytes(), kRowIndexTableSize, length)) return false;
  if (!ReadBlockWithLength(file, h.auxiliaryBlock.data(), kAuxiliaryBlockSize, length)) return false;
  ApplyFloat414Rule();
  return ReadRecordBlocks(file);
}

bool ReadOlderLayout(std::FILE* file, bool writable, const std::string& baseName) {
  namespace older = older_layout;
  HeaderBlocks& h = State().header;
  if (!SeekTo(file, older::kModelHeader) || !ReadBytes(file, h.modelHeader.data(), kModelHeaderSize)) return false;
  StampOpenedModel(h.modelHeader.data(), baseName);
  WriteBackModelHeader(file, writable, older::kModelHeader, kModelHeaderSize);

  h.rowIndexTable.fill(0);
  if (!SeekTo(file, older::kRowIndex) || !ReadBytes(file, h.rowIndexHeader.data(), kRowIndexHeaderSize) ||
      !ReadBytes(file, RowIndexTableBytes(), older::kRowIndexTableEntries * 2) || !HasValidRowCount())
    return false;
  if (!SeekTo(file, older::kAuxiliaryBlock) || !ReadBytes(file, h.auxiliaryBlock.data(), kAuxiliaryBlockSize))
    return false;
  ApplyFloat414Rule();
  return SeekTo(file, older::kRecordBlocks) && ReadRecordBlocks(file);
}

enum class ReadResult { kNoLayout, kIncomplete, kComplete };

// Reads the layout the first word names, then brings what was read (all of
// it or a part) into a usable state. A file without a first word has no
// layout; the store stays empty.
ReadResult ReadLayout(std::FILE* file, bool writable, const std::string& baseName) {
  uint8_t word[2];
  if (!ReadBytes(file, word, 2)) return ReadResult::kNoLayout;
  bool complete = ReadWord(word) == version1_layout::kVersion ? ReadVersion1Layout(file, writable, baseName)
                                                               : ReadOlderLayout(file, writable, baseName);
  KeepCountersWithinWhatWasRead();
  UpgradeCombinationRecord();
  UpgradeElementRecords();
  uint8_t* header = ModelHeader();
  WriteWord(header + mh::kChangeCount, ReadWord(header + mh::kSavedChangeCount));
  return complete ? ReadResult::kComplete : ReadResult::kIncomplete;
}

void SelectModelUnitTables() {
  int input = ReadWord(ModelHeader() + mh::kInputUnits);
  int output = ReadWord(ModelHeader() + mh::kOutputUnits);
  constexpr int kCustomUnits = 4;
  if (input == kCustomUnits || output == kCustomUnits) LoadCustomUnits(State().modelBasePath);
  SelectUnitTables(input, output);
}

// The file that `name` names: exactly, or ignoring case in its folder.
fs::path FindModelFile(const std::string& name) {
  std::string trimmed = name.substr(0, name.find_last_not_of(' ') + 1);
  fs::path file = trimmed + kModelFileExtension;
  std::error_code error;
  if (!fs::exists(file, error)) {
    if (auto found = FindFileIgnoringCase(file)) file = *found;
  }
  return file;
}

}  // namespace

bool AskOpenAnyway(const std::string& message) { return AskYesNo(kPromptCaption, message); }

bool ReadModelFile(const std::string& name, const std::function<bool()>& accept) {
  ModelInHand inHand;
  State().modelName = name;

  fs::path path = FindModelFile(name);
  OpenedModelFile opened = OpenModelFile(path);
  std::FILE* file = opened.file.get();
  ReadResult result = ReadResult::kNoLayout;
  if (file) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    State().modelBasePath = (error ? path : absolute).replace_extension().string();
    inHand.SetStoreAside();
    FreeAllRecords();
    result = ReadLayout(file, opened.writable, path.stem().string());
    opened.file.reset();
  }
  if ((result != ReadResult::kComplete && !AskOpenAnyway(kUnreadableFileMessage)) || (accept && !accept())) {
    inHand.PutBack();
    return false;
  }
  if (result != ReadResult::kNoLayout) SelectModelUnitTables();
  return true;
}

}  // namespace tarvex
