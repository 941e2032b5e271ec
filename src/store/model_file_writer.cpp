#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/new_files.h"
#include "platform/paths.h"
#include "store/byte_order.h"
#include "store/model_file.h"
#include "store/model_file_layout.h"
#include "store/model_file_stamps.h"
#include "store/model_lock.h"
#include "store/model_state.h"
#include "store/temporary_model_files.h"
#include "text/ascii.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;
namespace mh = model_header;

int RowCount() { return ReadWord(State().header.rowIndexHeader.data() + row_index_header::kRowCount); }
int BlockCount() { return ReadWord(State().header.modelHeader.data() + mh::kBlockCount); }

// A row count or block count beyond its limit, or a block missing from the
// table, would write past the header blocks or from no memory at all.
bool CanBeWritten() {
  int rows = RowCount();
  int blocks = BlockCount();
  if (rows < 0 || rows > kMaxRows || blocks < 0 || blocks > kMaxBlocks) return false;
  for (int b = 1; b <= blocks; ++b)
    if (!State().blocks[b]) return false;
  return true;
}

void PutWord(std::vector<uint8_t>& bytes, int value) {
  uint8_t word[2];
  WriteWord(word, static_cast<int16_t>(value));
  bytes.insert(bytes.end(), word, word + 2);
}

void PutBlock(std::vector<uint8_t>& bytes, const void* block, int length) {
  PutWord(bytes, length);
  const auto* from = static_cast<const uint8_t*>(block);
  bytes.insert(bytes.end(), from, from + length);
}

void PutVersion1Layout(std::vector<uint8_t>& bytes) {
  const HeaderBlocks& h = State().header;
  const int blocks = BlockCount();
  bytes.reserve(static_cast<size_t>(version1_layout::FileSize(RowCount(), blocks)));
  PutWord(bytes, version1_layout::kVersion);
  PutBlock(bytes, h.modelHeader.data(), kModelHeaderSize);
  PutBlock(bytes, h.rowIndexHeader.data(), kRowIndexHeaderSize);
  PutBlock(bytes, h.rowIndexTable.data(), version1_layout::RowIndexTableBytes(RowCount()));
  PutBlock(bytes, h.auxiliaryBlock.data(), kAuxiliaryBlockSize);
  for (int b = 1; b <= blocks; ++b) bytes.insert(bytes.end(), State().blocks[b]->begin(), State().blocks[b]->end());
}

// Writes the model into a new file beside `target` (TemporaryFileName,
// created exclusively) and renames it over `target` once every byte is on
// disk and the save's step before the rename succeeded: the rename is the
// save's one commit point. Leftovers of killed saves go once it is done.
bool ReplaceFile(const fs::path& target, const ReplaceSteps& steps) {
  std::vector<uint8_t> bytes;
  PutVersion1Layout(bytes);
  const Replacement replacement{[&](unsigned n) { return TemporaryFileName(target, n); }, steps.beforeRename};
  // Why the save failed, for the tool (empty when the step failed: it said
  // why), with errno kept as the system's reason.
  if (!ReplaceFileWithBytes(target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                            State().lastSaveProblem, replacement))
    return false;
  RemoveLeftoverTemporaryFiles(target);
  return true;
}

// What a save changes before writing, put back when the write fails, so
// that a second try behaves as the first did.
class SaveChanges {
 public:
  SaveChanges() : modelHeader_(State().header.modelHeader), modelName_(State().modelName) {
    std::copy_n(State().lastTimeStamp, sizeof lastTimeStamp_, lastTimeStamp_);
  }
  void Undo() const {
    State().header.modelHeader = modelHeader_;
    State().modelName = modelName_;
    std::copy_n(lastTimeStamp_, sizeof lastTimeStamp_, State().lastTimeStamp);
  }

 private:
  decltype(HeaderBlocks::modelHeader) modelHeader_;
  std::string modelName_;
  char lastTimeStamp_[sizeof(ModelState::lastTimeStamp)];
};

}  // namespace

bool WriteModelBytes(std::vector<uint8_t>& bytes) {
  bytes.clear();
  if (!CanBeWritten()) return false;
  PutVersion1Layout(bytes);
  return true;
}

fs::path ModelFileTarget(const std::string& path, bool backup) {
  PathParts parts = SplitPath(path);
  if (parts.baseName.empty()) return {};
  // A model file's extension keeps the case it was given ("UP.DBS"), so the
  // file written is the one the caller names; anything else becomes ".dbs".
  if (backup) parts.extension = kBackupFileExtension;
  else if (!EqualIgnoringAsciiCase(parts.extension, kModelFileExtension)) parts.extension = kModelFileExtension;
  return JoinPath(parts);
}

bool WriteModelFile(const std::string& path, bool updateName, bool backup, const ReplaceSteps& steps) {
  const fs::path target = ModelFileTarget(path, backup);
  if (target.empty() || !CanBeWritten()) {
    errno = EINVAL;
    return false;
  }
  SaveChanges changes;
  const std::string baseName = SplitPath(path).baseName;
  StampSavedModel(State().header.modelHeader.data(), baseName, updateName);
  if (updateName) State().modelName = baseName;
  State().lastSaveProblem.clear();
  if (!ReplaceFile(ResolveModelFile(target), steps)) {
    const int reason = errno;
    changes.Undo();
    errno = reason;
    return false;
  }
  return true;
}

}  // namespace tarvex
