#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "store/byte_order.h"
#include "store/model_file.h"
#include "store/model_file_layout.h"
#include "store/model_file_stamps.h"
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

bool WriteVersion1Layout(std::FILE* file) {
  std::vector<uint8_t> bytes;
  PutVersion1Layout(bytes);
  return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

// The file a save replaces: a symbolic link is followed to the file it
// names, so the link stays a link; a name missing in its exact case that
// exists in another (a model from a platform whose names ignore case) is
// that file.
fs::path ReplacedFile(fs::path target) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(target, error))) {
    if (auto found = FindFileIgnoringCase(target)) target = *found;
  }
  constexpr int kMaxLinks = 40;
  for (int k = 0; k < kMaxLinks && fs::is_symlink(fs::symlink_status(target, error)); ++k) {
    fs::path next = fs::read_symlink(target, error);
    if (error) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

// A new file beside the target, created with the permissions a new file
// gets (0666 less the umask).
struct TemporaryFile {
  fs::path path;
  std::FILE* file = nullptr;
};

TemporaryFile CreateTemporaryBeside(const fs::path& target) {
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = TemporaryFileName(target, ++serial);
    int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return {};
    }
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
      close(fd);
      unlink(candidate.c_str());
      return {};
    }
    return {candidate, file};
  }
  return {};
}

// Gives the new file the mode and owner of the one it replaces.
void TakeOverAttributes(int fd, const fs::path& replaced) {
  struct stat old;
  if (stat(replaced.c_str(), &old) != 0) return;
  fchmod(fd, old.st_mode & 07777);
  if (fchown(fd, old.st_uid, old.st_gid) != 0) return;  // not ours to change: keep our own
}

void SyncFolder(const fs::path& folder) {
  int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Why the save failed, for the tool, with errno kept as the system's reason.
bool Fail(const std::string& what, const fs::path& file, int error = errno) {
  State().lastSaveProblem = what + " " + file.string() + ": " + std::strerror(error);
  errno = error;
  return false;
}

// The file being replaced, kept under a second name (a hard link) until the
// save is known to have succeeded, so that a save whose last step fails
// can put it back. Empty when there was none or no link can be made there.
fs::path KeepReplacedFile(const fs::path& target) {
  static unsigned serial = 0;
  std::error_code error;
  if (!fs::exists(target, error)) return {};
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path kept = TemporaryFileName(target, ++serial);
    if (link(target.c_str(), kept.c_str()) == 0) return kept;
    if (errno != EEXIST) break;
  }
  return {};
}

// Writes the model into a new file and renames it over `target` once every
// byte is on disk, with the save's steps before and after the rename.
bool ReplaceFile(const fs::path& target, const ReplaceSteps& steps) {
  TemporaryFile temporary = CreateTemporaryBeside(target);
  if (!temporary.file) return Fail("cannot create a temporary file beside", target);
  int fd = fileno(temporary.file);
  bool written = WriteVersion1Layout(temporary.file) && std::fflush(temporary.file) == 0 && fsync(fd) == 0;
  const int writeError = errno;
  if (written) TakeOverAttributes(fd, target);
  bool closed = std::fclose(temporary.file) == 0;
  if (!written || !closed) {
    const int reason = written ? errno : writeError;
    unlink(temporary.path.c_str());
    return Fail("cannot write", temporary.path, reason);
  }
  if (steps.beforeRename && !steps.beforeRename()) {
    unlink(temporary.path.c_str());
    errno = EIO;
    return false;  // the step said why
  }
  std::error_code error;
  const bool replacing = fs::exists(target, error);
  const fs::path kept = KeepReplacedFile(target);
  if (std::rename(temporary.path.c_str(), target.c_str()) != 0) {
    const int renameError = errno;
    unlink(temporary.path.c_str());
    if (!kept.empty()) unlink(kept.c_str());
    return Fail("cannot replace", target, renameError);
  }
  SyncFolder(target.parent_path());
  if (steps.afterRename && !steps.afterRename()) {
    // Back to the file that was there, or to none; without a link to it
    // the new file stays.
    if (!kept.empty())
      std::rename(kept.c_str(), target.c_str());
    else if (!replacing)
      unlink(target.c_str());
    SyncFolder(target.parent_path());
    errno = EIO;
    return false;
  }
  if (!kept.empty()) unlink(kept.c_str());
  RemoveLeftoverTemporaryFiles(target);  // what killed saves left behind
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

// A model file's extension keeps the case it was given ("UP.DBS"), so the
// file written is the one the caller names; anything else becomes ".dbs".
std::string ModelFilePathOf(const std::string& path) {
  PathParts parts = SplitPath(path);
  if (!EqualIgnoringAsciiCase(parts.extension, kModelFileExtension)) parts.extension = kModelFileExtension;
  return JoinPath(parts);
}

bool WriteModelFile(const std::string& path, bool updateName, bool backup, const ReplaceSteps& steps) {
  PathParts parts = SplitPath(path);
  const std::string baseName = parts.baseName;
  if (baseName.empty() || !CanBeWritten()) {
    errno = EINVAL;
    return false;
  }
  if (backup) parts.extension = kBackupFileExtension;
  fs::path target = backup ? JoinPath(parts) : ModelFilePathOf(path);

  SaveChanges changes;
  StampSavedModel(State().header.modelHeader.data(), baseName, updateName);
  if (updateName) State().modelName = baseName;
  State().lastSaveProblem.clear();
  if (!ReplaceFile(ReplacedFile(target), steps)) {
    const int reason = errno;
    changes.Undo();
    errno = reason;
    return false;
  }
  return true;
}

}  // namespace tarvex
