#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <span>
#include <vector>

#include "platform/bounded_read.h"
#include "platform/paths.h"
#include "platform/prompt.h"
#include "store/byte_order.h"
#include "store/model_file.h"
#include "store/model_file_blocks.h"
#include "store/model_file_layout.h"
#include "store/model_file_stamps.h"
#include "store/model_file_upgrades.h"
#include "store/model_lock.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/store_counters.h"
#include "units/custom_units.h"
#include "units/unit_tables.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;
namespace mh = model_header;

uint8_t* ModelHeader() { return State().header.modelHeader.data(); }
uint8_t* RowIndexTableBytes() { return reinterpret_cast<uint8_t*>(State().header.rowIndexTable.data()); }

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

// Copies what the file holds of a block into the block: all of it, or as
// much as the file had where it ends early.
void TakeInto(const StoredBlock& stored, uint8_t* block) { std::copy(stored.bytes.begin(), stored.bytes.end(), block); }

bool HasValidRowCount() { return RowCountWithinLimit(State().header.rowIndexHeader.data()); }

void ApplyFloat414Rule() {
  uint8_t* at = State().header.auxiliaryBlock.data() + auxiliary_block::kFloat414;
  if (ReadFloat(at) == 0.0f) WriteFloat(at, auxiliary_block::kFloat414WhenZero);
}

// Makes as many blocks as the ModelHeader counts, up to the store's limit,
// from the record blocks the file holds; a block it does not hold is left
// zero-filled. Counters that do not describe a store (more blocks than the
// limit, a record count other than 16 per block, a free-list head outside
// the store) and missing blocks make the file incomplete.
bool TakeRecordBlocks(const ModelFileBlocks& file) {
  bool complete = CheckStoreCounters(ModelHeader(), {});
  for (int b = 1; b <= file.recordBlocksCounted; ++b) {
    std::unique_ptr<RecordBlock> block(new (std::nothrow) RecordBlock{});
    if (!block) return false;
    if (b <= file.RecordBlocksHeld())
      std::copy_n(file.recordBlocks.begin() + static_cast<std::ptrdiff_t>(b - 1) * kBlockSize, kBlockSize,
                  block->begin());
    else
      complete = false;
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

// Where the ModelHeader was read from, once it was read and stamped: the
// stamps go back into the file exactly over those bytes.
struct ModelHeaderPlace {
  long offset = 0;
  int length = 0;  // 0 while no header was read
};

// The blocks of a version-1 file into the model in hand, up to the first
// that was not read whole or a row count beyond its limit.
bool TakeVersion1Layout(const ModelFileBlocks& file, const std::string& baseName, ModelHeaderPlace& place) {
  HeaderBlocks& h = State().header;
  TakeInto(file.modelHeader, h.modelHeader.data());
  if (!file.modelHeader.whole) return false;
  StampOpenedModel(h.modelHeader.data(), baseName);
  place = {version1_layout::kModelHeader, file.modelHeader.length};

  TakeInto(file.rowIndexHeader, h.rowIndexHeader.data());
  if (!file.rowIndexHeader.whole || !HasValidRowCount()) return false;
  h.rowIndexTable.fill(0);
  TakeInto(file.rowIndexTable, RowIndexTableBytes());
  if (!file.rowIndexTable.whole) return false;
  TakeInto(file.auxiliaryBlock, h.auxiliaryBlock.data());
  if (!file.auxiliaryBlock.whole) return false;
  ApplyFloat414Rule();
  return TakeRecordBlocks(file);
}

// The older layout's blocks, the same way; its RowIndexHeader and the first
// entries of the RowIndexTable are one block in the file.
bool TakeOlderLayout(const ModelFileBlocks& file, const std::string& baseName, ModelHeaderPlace& place) {
  HeaderBlocks& h = State().header;
  TakeInto(file.modelHeader, h.modelHeader.data());
  if (!file.modelHeader.whole) return false;
  StampOpenedModel(h.modelHeader.data(), baseName);
  place = {older_layout::kModelHeader, kModelHeaderSize};

  h.rowIndexTable.fill(0);
  const std::span<const uint8_t> rowIndex = file.rowIndexHeader.bytes;
  const size_t header = std::min<size_t>(rowIndex.size(), kRowIndexHeaderSize);
  std::copy_n(rowIndex.begin(), header, h.rowIndexHeader.begin());
  std::copy(rowIndex.begin() + static_cast<std::ptrdiff_t>(header), rowIndex.end(), RowIndexTableBytes());
  if (!file.rowIndexHeader.whole || !HasValidRowCount()) return false;
  TakeInto(file.auxiliaryBlock, h.auxiliaryBlock.data());
  if (!file.auxiliaryBlock.whole) return false;
  ApplyFloat414Rule();
  return TakeRecordBlocks(file);
}

enum class ReadResult { kNoLayout, kNotAModelFile, kIncomplete, kComplete };

// Reads the layout the first word names, then brings what was read (all of
// it or a part) into a usable state. A file without a first word has no
// layout; the store stays empty.
ReadResult ReadLayout(std::span<const uint8_t> bytes, const std::string& baseName, ModelHeaderPlace& place) {
  const ModelFileBlocks file = ReadModelFileBlocks(bytes, {});
  if (!file.hasLayout) return ReadResult::kNoLayout;
  bool complete = file.version1 ? TakeVersion1Layout(file, baseName, place) : TakeOlderLayout(file, baseName, place);
  KeepCountersWithinWhatWasRead();
  UpgradeCombinationRecord();
  UpgradeElementRecords();
  uint8_t* header = ModelHeader();
  WriteWord(header + mh::kChangeCount, ReadWord(header + mh::kSavedChangeCount));
  return complete ? ReadResult::kComplete : ReadResult::kIncomplete;
}

// Empties the store, its blocks set aside in `inHand`, and reads the bytes
// into it.
ReadResult ReadIntoStore(ModelInHand& inHand, std::span<const uint8_t> bytes, const std::string& baseName,
                         ModelHeaderPlace& place) {
  if (KindOfModelFile(bytes) == ModelFileKind::kNotAModelFile) return ReadResult::kNotAModelFile;
  inHand.SetStoreAside();
  FreeAllRecords();
  return ReadLayout(bytes, baseName, place);
}

void SelectModelUnitTables() {
  int input = ReadWord(ModelHeader() + mh::kInputUnits);
  int output = ReadWord(ModelHeader() + mh::kOutputUnits);
  constexpr int kCustomUnits = 4;
  if (input == kCustomUnits || output == kCustomUnits) LoadCustomUnits(State().modelBasePath);
  SelectUnitTables(input, output);
}

// Takes what was read, or puts the model in hand back when the file could
// not be read completely and the user declines it, or `accept` does.
bool TakeRead(ModelInHand& inHand, ReadResult result, const std::function<bool()>& accept) {
  if ((result != ReadResult::kComplete && !AskOpenAnyway(kUnreadableFileMessage)) || (accept && !accept())) {
    inHand.PutBack();
    return false;
  }
  if (result != ReadResult::kNoLayout) SelectModelUnitTables();
  return true;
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

// Which file was read, so that the stamps go back into that file alone (a
// save may have put another in its place since).
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
};

// The stamped ModelHeader goes back into the file, exactly over the bytes
// it was read from. Reading never needs write access: a file the user may
// only read (another user's model, a read-only medium) keeps its stamps.
void WriteBackModelHeader(const fs::path& path, const FileIdentity& read, const ModelHeaderPlace& place) {
  if (place.length == 0) return;
  const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat status;
  if (fstat(fd, &status) == 0 && status.st_dev == read.device && status.st_ino == read.inode)
    (void)!pwrite(fd, ModelHeader(), static_cast<size_t>(place.length), place.offset);
  close(fd);
}

// An open refused without a question: the file is no model file, or none
// that can be read without waiting on it.
bool Refuse(ModelInHand& inHand, const std::string& problem, int error) {
  inHand.PutBack();
  State().lastOpenProblem = problem;
  errno = error;
  return false;
}

}  // namespace

bool AskOpenAnyway(const std::string& message) { return AskYesNo(kPromptCaption, message); }

bool ReadModelFile(const std::string& name, const OpenSteps& steps) {
  ModelInHand inHand;
  State().modelName = name;
  State().lastOpenProblem.clear();

  const fs::path path = FindModelFile(name);
  std::string lockProblem;
  std::optional<FileLock> lock = LockModelFiles(path, FileLock::Kind::kShared, lockProblem);
  if (!lock) return Refuse(inHand, lockProblem, errno);
  ReadProblem problem;
  const int fd = OpenRegularFile(path, O_RDONLY, problem);
  if (fd < 0 && problem.notRegularFile) return Refuse(inHand, path.string() + " " + problem.text, problem.error);
  ReadResult result = ReadResult::kNoLayout;
  ModelHeaderPlace header;
  FileIdentity identity;
  if (fd < 0) {
    State().lastOpenProblem = path.string() + " " + problem.text;
  } else {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    State().modelBasePath = fs::path(error ? path : absolute).replace_extension().string();
    std::string bytes;
    bool longer = false;
    const bool read = ReadAtMost(fd, kLongestModelFile, bytes, longer);
    struct stat status;
    if (fstat(fd, &status) == 0) identity = {status.st_dev, status.st_ino};
    close(fd);
    // What goes with the file is read before a save can come between.
    if (steps.beside) steps.beside();
    lock.reset();
    result = ReadIntoStore(inHand, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                           path.stem().string(), header);
    // A file longer than any model file is not what it claims to be.
    if (result == ReadResult::kComplete && (!read || longer)) result = ReadResult::kIncomplete;
  }
  if (result == ReadResult::kNotAModelFile) return Refuse(inHand, path.string() + " is not a model file", EINVAL);
  if (!TakeRead(inHand, result, steps.accept)) return false;
  WriteBackModelHeader(path, identity, header);
  return true;
}

bool ReadModelBytes(std::span<const uint8_t> bytes, const std::string& baseName, const std::function<bool()>& accept) {
  ModelInHand inHand;
  State().modelName = baseName;
  State().modelBasePath.clear();
  State().lastOpenProblem.clear();
  ModelHeaderPlace header;
  const ReadResult result = ReadIntoStore(inHand, bytes, baseName, header);
  if (result == ReadResult::kNotAModelFile) return Refuse(inHand, baseName + " is not a model file", EINVAL);
  return TakeRead(inHand, result, accept);
}

}  // namespace tarvex
