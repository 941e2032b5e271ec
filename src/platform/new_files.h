#pragma once
// Files that the library and the tool make, as a trusted database makes
// them: created exclusively (O_CREAT|O_EXCL, so that no symbolic link or
// file planted at the name is ever followed or overwritten), with the mode
// and group of the file they belong with, flushed to disk and renamed into
// place only once whole.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarvex {

// The mode and group that the files of one model share, and the owner
// that a file made for another user's model keeps where the system allows.
struct FileAttributes {
  mode_t mode = 0;  // the permission bits
  uid_t owner = 0;
  gid_t group = 0;
};

// The attributes of the file at `path` (a link is followed) or open on `fd`;
// nothing when there is no such file.
std::optional<FileAttributes> AttributesOf(const std::filesystem::path& path);
std::optional<FileAttributes> AttributesOf(int fd);

// Gives the file open on `fd` the owner and group of `attributes` where the
// user may (any user may give a file of his a group he belongs to; only root
// another owner), then their mode.
void TakeAttributes(int fd, const FileAttributes& attributes);

// A file created exclusively: its path and a descriptor open for writing.
struct NewFile {
  std::filesystem::path path;
  int fd = -1;
};

// Creates the first of `nameFor(1)`, `nameFor(2)`, ... (up to 100) that does
// not exist yet, with O_CREAT|O_EXCL and `mode` (less the umask). Nothing,
// with errno set, when none can be made.
std::optional<NewFile> CreateExclusiveFile(const std::function<std::filesystem::path(unsigned)>& nameFor, mode_t mode);

// Writes all of `bytes` to `fd` and flushes them to disk; false with errno set.
bool WriteAllAndSync(int fd, std::string_view bytes);

// Flushes a folder's entries (a rename or a new name in it) to disk.
void SyncFolder(const std::filesystem::path& folder);

// The n-th name that this process gives a new file beside `target`:
// "<target>.tmp-<pid>-<n>".
std::filesystem::path NewFileNameBeside(const std::filesystem::path& target, unsigned n);

// What a replacement does besides writing: the names its new file may take
// (NewFileNameBeside when none are given), and a step run once every byte
// of the new file is on disk, right before the rename, given the attributes
// the new file took (the replaced file's mode and group, or a new file's).
struct Replacement {
  std::function<std::filesystem::path(unsigned)> newFileName;
  // False keeps the old file, and no trace of the new one.
  std::function<bool(const FileAttributes&)> beforeRename;
};

// Writes `bytes` into a new file beside `target` (created exclusively) and
// renames it over `target` once it is on disk, then flushes the folder. The
// new file takes the mode and group of the regular file it replaces (of a
// new file: 0666 less the umask). False, with the reason in `problem` and
// errno set, when anything fails; `target` is then as it was. When the step
// before the rename failed, errno is EIO and `problem` empty: the step says
// why.
bool ReplaceFileWithBytes(const std::filesystem::path& target, std::string_view bytes, std::string& problem,
                          const Replacement& replacement = {});

}  // namespace tarvex
