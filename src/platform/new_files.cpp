#include "platform/new_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tarvex {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kNameAttempts = 100;
constexpr mode_t kNewFileMode = 0666;  // less the umask, as any new file

FileAttributes FromStatus(const struct stat& status) {
  return {status.st_mode & 07777, status.st_uid, status.st_gid};
}

}  // namespace

std::optional<FileAttributes> AttributesOf(const fs::path& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FromStatus(status);
}

std::optional<FileAttributes> AttributesOf(int fd) {
  struct stat status;
  if (fstat(fd, &status) != 0) return std::nullopt;
  return FromStatus(status);
}

void TakeAttributes(int fd, const FileAttributes& attributes) {
  // Another owner needs root; the group alone only membership of it.
  if (fchown(fd, attributes.owner, attributes.group) != 0) (void)!fchown(fd, static_cast<uid_t>(-1), attributes.group);
  // After the change of owner, which clears the set-id bits.
  fchmod(fd, attributes.mode);
}

std::optional<NewFile> CreateExclusiveFile(const std::function<fs::path(unsigned)>& nameFor, mode_t mode) {
  for (unsigned n = 1; n <= kNameAttempts; ++n) {
    fs::path candidate = nameFor(n);
    const int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) return NewFile{std::move(candidate), fd};
    if (errno != EEXIST) return std::nullopt;
  }
  errno = EEXIST;
  return std::nullopt;
}

bool WriteAllAndSync(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return fsync(fd) == 0;
}

void SyncFolder(const fs::path& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

fs::path NewFileNameBeside(const fs::path& target, unsigned n) {
  return target.string() + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(n);
}

bool ReplaceFileWithBytes(const fs::path& target, std::string_view bytes, std::string& problem,
                          const Replacement& replacement) {
  problem.clear();
  const auto fail = [&](const std::string& what, int error) {
    problem = what + " " + target.string() + ": " + std::strerror(error);
    errno = error;
    return false;
  };
  std::optional<NewFile> file = CreateExclusiveFile(
      [&](unsigned n) { return replacement.newFileName ? replacement.newFileName(n) : NewFileNameBeside(target, n); },
      kNewFileMode);
  if (!file) return fail("cannot create a temporary file beside", errno);
  struct stat replaced;
  std::optional<FileAttributes> attributes;
  if (lstat(target.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode)) {
    attributes = FromStatus(replaced);
    TakeAttributes(file->fd, *attributes);
  } else {
    attributes = AttributesOf(file->fd);  // a new file's
  }
  const bool written = attributes && WriteAllAndSync(file->fd, bytes);
  const int writeError = errno;
  const bool closed = close(file->fd) == 0;
  const int closeError = errno;
  const auto discard = [&] { unlink(file->path.c_str()); };
  if (!written || !closed) {
    discard();
    return fail("cannot write", written ? closeError : writeError);
  }
  if (replacement.beforeRename && !replacement.beforeRename(*attributes)) {
    discard();
    errno = EIO;
    return false;
  }
  if (std::rename(file->path.c_str(), target.c_str()) != 0) {
    const int error = errno;
    discard();
    return fail("cannot replace", error);
  }
  SyncFolder(target.parent_path());
  return true;
}

}  // namespace tarvex
