#include "stored/stored_model.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <span>
#include <system_error>

#include "common/failures.h"
#include "store/byte_order.h"
#include "platform/bounded_read.h"
#include "store/model_file_blocks.h"
#include "store/model_file_layout.h"

namespace pipedb {
namespace {

namespace fs = std::filesystem;
using namespace tarvex;

std::string Num(long long value) { return std::to_string(value); }

// A finding of the store's reader in the words the tool shows.
std::string Described(const ModelFileFinding& finding) {
  const std::string block = finding.block;
  switch (finding.problem) {
    case ModelFileProblem::kNoLayoutVersion:
      return "the file is too short to hold a layout version";
    case ModelFileProblem::kEndsBeforeLength:
      return "the file ends before the length of the " + block;
    case ModelFileProblem::kLengthAboveSize:
      return "the " + block + " length " + Num(finding.value) + " is larger than its block (" + Num(finding.limit) +
             " bytes)";
    case ModelFileProblem::kEndsInsideBlock:
      return "the file ends inside the " + block;
    case ModelFileProblem::kEndsBeforeBlockEnd:
      return "the file ends before the end of the " + block;
    case ModelFileProblem::kRowCountOutside:
      return "the row count " + Num(finding.value) + " is outside 0 .. " + Num(finding.limit);
    case ModelFileProblem::kBlockCountOutside:
      return "the block count " + Num(finding.value) + " is outside 0 .. " + Num(finding.limit);
    case ModelFileProblem::kRecordCountNotBlocks:
      return "the record count " + Num(finding.value) + " is not 16 times the block count " + Num(finding.limit);
    case ModelFileProblem::kFreeListHeadOutside:
      return "the free-list head " + Num(finding.value) + " is outside the store";
    case ModelFileProblem::kRecordBlocksMissing:
      return "the file holds " + Num(finding.value) + " of its " + Num(finding.limit) + " record blocks";
  }
  return "the file cannot be read";
}

// A block read whole, into its place in the stored model (the rest of which
// stays zero); nothing of one that was not.
template <size_t Size>
bool TakeWhole(const StoredBlock& stored, std::array<uint8_t, Size>& block) {
  if (!stored.whole) return false;
  std::copy_n(stored.bytes.begin(), std::min(stored.bytes.size(), Size), block.begin());
  return true;
}

std::vector<int16_t> TableEntries(std::span<const uint8_t> bytes) {
  std::vector<int16_t> entries(bytes.size() / 2);
  for (size_t e = 0; e < entries.size(); ++e) entries[e] = ReadWord(bytes.data() + 2 * e);
  return entries;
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
  model.kind = KindOfModelFile(bytes);
  const ModelFileBlocks file = ReadModelFileBlocks(
      bytes, [&model](const ModelFileFinding& finding) { model.problems.push_back(Described(finding)); });
  if (!file.hasLayout) return model;
  model.layout = file.version1 ? Layout::Version1 : Layout::Older;
  model.headerRead = TakeWhole(file.modelHeader, model.modelHeader);
  if (file.version1) {
    TakeWhole(file.rowIndexHeader, model.rowIndexHeader);
    if (file.rowIndexTable.whole) model.rowIndexTable = TableEntries(file.rowIndexTable.bytes);
  } else if (file.rowIndexHeader.whole) {
    const std::span<const uint8_t> rowIndex = file.rowIndexHeader.bytes;
    std::copy_n(rowIndex.begin(), kRowIndexHeaderSize, model.rowIndexHeader.begin());
    model.rowIndexTable = TableEntries(rowIndex.subspan(kRowIndexHeaderSize));
  }
  TakeWhole(file.auxiliaryBlock, model.auxiliaryBlock);
  model.records.assign(file.recordBlocks.begin(), file.recordBlocks.end());
  return model;
}

std::optional<StoredBytes> ReadStoredBytes(const fs::path& path, ReadProblem& problem) {
  const int fd = OpenRegularFile(path, O_RDONLY, problem);
  if (fd < 0) return std::nullopt;
  StoredBytes stored;
  struct stat status {};
  std::string bytes;
  bool longer = false;
  const bool read = fstat(fd, &status) == 0 && ReadAtMost(fd, kLongestModelFile, bytes, longer);
  const int error = errno;
  close(fd);
  if (!read) {
    problem = {error, std::string("cannot be read: ") + std::strerror(error)};
    return std::nullopt;
  }
  stored.bytes.assign(bytes.begin(), bytes.end());
  stored.fileSize = static_cast<std::uintmax_t>(status.st_size);
  stored.longer = longer;
  return stored;
}

StoredModel ReadStoredModel(const fs::path& path) {
  ReadProblem problem;
  const std::optional<StoredBytes> read = ReadStoredBytes(path, problem);
  if (!read) throw SystemFailure(path.string() + " " + problem.text, problem.error);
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
}

}  // namespace pipedb
