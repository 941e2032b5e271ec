#include "stored/stored_model.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <system_error>

#include "common/failures.h"
#include "store/byte_order.h"
#include "platform/bounded_read.h"
#include "store/model_file_layout.h"

namespace pipedb {
namespace {

namespace fs = std::filesystem;
using namespace tarvex;

constexpr int kRowIndexTableBytes = kRowIndexEntries * 2;

std::string Num(long long value) { return std::to_string(value); }

// Reads forward through the file's bytes; every read is checked against
// what is left, and a read that does not fit takes nothing.
class Cursor {
 public:
  explicit Cursor(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  void MoveTo(size_t offset) { at_ = offset; }
  size_t Left() const { return at_ < bytes_.size() ? bytes_.size() - at_ : 0; }
  bool Take(uint8_t* into, size_t count) {
    if (Left() < count) return false;
    std::memcpy(into, bytes_.data() + at_, count);
    at_ += count;
    return true;
  }
  bool TakeLength(int& length) {
    uint8_t word[2];
    if (!Take(word, 2)) return false;
    length = static_cast<uint16_t>(ReadWord(word));
    return true;
  }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t at_ = 0;
};

// A version-1 block: its length word, then that many bytes. A length above
// the block's size is refused before anything is read: the rest of the file
// cannot be located then.
bool TakeBlockWithLength(Cursor& in, uint8_t* block, int blockSize, const char* name, StoredModel& model,
                         int& length) {
  if (!in.TakeLength(length)) {
    model.problems.push_back(std::string("the file ends before the length of the ") + name);
    return false;
  }
  if (length > blockSize) {
    model.problems.push_back(std::string("the ") + name + " length " + Num(length) + " is larger than its block (" +
                             Num(blockSize) + " bytes)");
    return false;
  }
  if (!in.Take(block, static_cast<size_t>(length))) {
    model.problems.push_back(std::string("the file ends inside the ") + name);
    return false;
  }
  return true;
}

bool TakeFixedBlock(Cursor& in, size_t offset, uint8_t* block, int size, const char* name, StoredModel& model) {
  in.MoveTo(offset);
  if (in.Take(block, static_cast<size_t>(size))) return true;
  model.problems.push_back(std::string("the file ends before the end of the ") + name);
  return false;
}

void CheckRowCount(StoredModel& model) {
  int rows = model.RowCount();
  if (rows < 0 || rows > kMaxRows)
    model.problems.push_back("the row count " + Num(rows) + " is outside 0 .. " + Num(kMaxRows));
}

// The blocks that the ModelHeader counts, as far as the file holds them and
// never more than the store's limit.
void TakeRecordBlocks(Cursor& in, StoredModel& model) {
  int blocks = model.HeaderWord(model_header::kBlockCount);
  int records = model.HeaderWord(model_header::kRecordCount);
  int freeHead = model.HeaderWord(model_header::kFreeListHead);
  if (blocks < 0 || blocks > kMaxBlocks)
    model.problems.push_back("the block count " + Num(blocks) + " is outside 0 .. " + Num(kMaxBlocks));
  if (records != blocks * kRecordsPerBlock)
    model.problems.push_back("the record count " + Num(records) + " is not 16 times the block count " + Num(blocks));
  if (freeHead < 0 || freeHead > records)
    model.problems.push_back("the free-list head " + Num(freeHead) + " is outside the store");
  int wanted = std::clamp(blocks, 0, kMaxBlocks);
  for (int b = 1; b <= wanted; ++b) {
    size_t at = model.records.size();
    model.records.resize(at + kBlockSize);
    if (!in.Take(model.records.data() + at, kBlockSize)) {
      model.records.resize(at);
      model.problems.push_back("the file holds " + Num(b - 1) + " of its " + Num(blocks) + " record blocks");
      return;
    }
  }
}

void ParseVersion1(Cursor& in, StoredModel& model) {
  in.MoveTo(version1_layout::kModelHeaderLength);
  int length = 0;
  if (!TakeBlockWithLength(in, model.modelHeader.data(), kModelHeaderSize, "ModelHeader", model, length)) return;
  model.headerRead = true;
  if (!TakeBlockWithLength(in, model.rowIndexHeader.data(), kRowIndexHeaderSize, "RowIndexHeader", model, length))
    return;
  CheckRowCount(model);
  std::array<uint8_t, kRowIndexTableBytes> table{};
  if (!TakeBlockWithLength(in, table.data(), kRowIndexTableBytes, "RowIndexTable", model, length)) return;
  model.rowIndexTable.resize(static_cast<size_t>(length) / 2);
  for (size_t e = 0; e < model.rowIndexTable.size(); ++e) model.rowIndexTable[e] = ReadWord(table.data() + 2 * e);
  if (!TakeBlockWithLength(in, model.auxiliaryBlock.data(), kAuxiliaryBlockSize, "AuxiliaryBlock", model, length))
    return;
  TakeRecordBlocks(in, model);
}

void ParseOlder(Cursor& in, StoredModel& model) {
  if (!TakeFixedBlock(in, older_layout::kModelHeader, model.modelHeader.data(), kModelHeaderSize, "ModelHeader",
                      model))
    return;
  model.headerRead = true;
  std::array<uint8_t, older_layout::kRowIndexBytes> rowIndex{};
  if (!TakeFixedBlock(in, older_layout::kRowIndex, rowIndex.data(), older_layout::kRowIndexBytes,
                      "RowIndexHeader and RowIndexTable", model))
    return;
  std::copy_n(rowIndex.begin(), kRowIndexHeaderSize, model.rowIndexHeader.begin());
  CheckRowCount(model);
  model.rowIndexTable.resize(older_layout::kRowIndexTableEntries);
  for (int e = 0; e < older_layout::kRowIndexTableEntries; ++e)
    model.rowIndexTable[e] = ReadWord(rowIndex.data() + kRowIndexHeaderSize + 2 * e);
  if (!TakeFixedBlock(in, older_layout::kAuxiliaryBlock, model.auxiliaryBlock.data(), kAuxiliaryBlockSize,
                      "AuxiliaryBlock", model))
    return;
  in.MoveTo(older_layout::kRecordBlocks);
  TakeRecordBlocks(in, model);
}

}  // namespace

int16_t StoredModel::HeaderWord(int offset) const { return ReadWord(modelHeader.data() + offset); }

std::string StoredModel::HeaderText(int offset, int width) const {
  const char* at = reinterpret_cast<const char*>(modelHeader.data() + offset);
  return std::string(at, strnlen(at, static_cast<size_t>(width)));
}

bool StoredModel::LooksLikeModel() const { return headerRead && kind != ModelFileKind::kNotAModelFile; }

int StoredModel::RowCount() const { return ReadWord(rowIndexHeader.data() + row_index_header::kRowCount); }

std::optional<std::array<uint8_t, kRecordSize>> StoredRecord(const StoredModel& model, int index,
                                                              std::initializer_list<int8_t> types) {
  if (index < 1 || index > model.RecordsRead()) return std::nullopt;
  std::array<uint8_t, kRecordSize> bytes;
  std::copy_n(model.Record(index), kRecordSize, bytes.begin());
  for (int8_t type : types)
    if (RecordView(bytes.data()).Type() == type) return bytes;
  return std::nullopt;
}

const char* LayoutName(Layout layout) { return layout == Layout::Version1 ? "version 1" : "older"; }

StoredModel ParseStoredModel(const std::vector<uint8_t>& bytes) {
  StoredModel model;
  model.fileSize = bytes.size();
  Cursor in(bytes);
  uint8_t first[2];
  if (!in.Take(first, 2)) {
    model.problems.push_back("the file is too short to hold a layout version");
    return model;
  }
  model.layout = ReadWord(first) == version1_layout::kVersion ? Layout::Version1 : Layout::Older;
  model.kind = KindOfModelFile(bytes);
  if (model.layout == Layout::Version1)
    ParseVersion1(in, model);
  else
    ParseOlder(in, model);
  return model;
}

std::optional<StoredBytes> ReadStoredBytes(const fs::path& path, std::string& reason) {
  ReadProblem problem;
  const int fd = OpenRegularFile(path, O_RDONLY, problem);
  if (fd < 0) {
    reason = problem.text;
    return std::nullopt;
  }
  StoredBytes stored;
  struct stat status {};
  std::string bytes;
  bool longer = false;
  const bool read = fstat(fd, &status) == 0 && ReadAtMost(fd, kLongestModelFile, bytes, longer);
  const int error = errno;
  close(fd);
  if (!read) {
    reason = std::string("cannot be read: ") + std::strerror(error);
    return std::nullopt;
  }
  stored.bytes.assign(bytes.begin(), bytes.end());
  stored.fileSize = static_cast<std::uintmax_t>(status.st_size);
  stored.longer = longer;
  return stored;
}

StoredModel ReadStoredModel(const fs::path& path) {
  std::string reason;
  const std::optional<StoredBytes> read = ReadStoredBytes(path, reason);
  if (!read) throw CommandFailure(path.string() + " " + reason);
  const StoredBytes& stored = *read;
  StoredModel model = ParseStoredModel(stored.bytes);
  model.fileSize = stored.fileSize;
  if (stored.longer)
    model.problems.push_back("the file is larger than any model file (at most " +
                             Num(static_cast<long long>(kLongestModelFile)) + " bytes)");
  return model;
}

StoredModel ReadStoredModelToInspect(const fs::path& path, bool openAnyway, const fs::path& shownAs) {
  const fs::path& shown = shownAs.empty() ? path : shownAs;
  StoredModel model = ReadStoredModel(path);
  if (!model.LooksLikeModel() && model.IsComplete()) model.problems.push_back("it has the marks of no model file layout");
  if (model.IsComplete()) return model;
  for (const std::string& problem : model.problems)
    std::cerr << "pipedb: " << shown.string() << ": " << problem << '\n';
  if (openAnyway) return model;
  if (!model.LooksLikeModel())
    throw CommandFailure(shown.string() + " is not a model file; --open-anyway shows what could be read");
  throw CommandFailure("the model file " + shown.string() +
                       " cannot be read completely; --open-anyway shows what could be read");
  return model;
}

}  // namespace pipedb
