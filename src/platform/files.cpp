#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>

#include "platform/bounded_read.h"
#include "platform/new_files.h"

namespace tarvex {

namespace fs = std::filesystem;

namespace {

// Copies the regular file open on `in` into `out`; false with errno set.
bool CopyBytes(int in, int out) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return got == 0;
    for (ssize_t put = 0; put < got;) {
      const ssize_t n = write(out, buffer + put, static_cast<size_t>(got - put));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      put += n;
    }
  }
}

// The source of a copy: a regular file only (a FIFO would hold the copy
// up), with its permission bits.
int OpenSource(const fs::path& from, mode_t& mode) {
  ReadProblem problem;
  const int fd = OpenRegularFile(from, O_RDONLY, problem);
  struct stat status;
  mode = fd >= 0 && fstat(fd, &status) == 0 ? status.st_mode & 07777 : 0644;
  return fd;
}

}  // namespace

// The copy goes into a new file made exclusively beside the target and is
// renamed over it: a link planted at the target's name is replaced, not
// written through.
bool CopyFileOverwriting(const fs::path& from, const fs::path& to) {
  mode_t mode = 0;
  const int in = OpenSource(from, mode);
  if (in < 0) return false;
  std::optional<NewFile> out = CreateExclusiveFile([&](unsigned n) { return NewFileNameBeside(to, n); }, mode);
  bool copied = out && CopyBytes(in, out->fd);
  close(in);
  if (!out) return false;
  copied = close(out->fd) == 0 && copied && std::rename(out->path.c_str(), to.c_str()) == 0;
  if (!copied) unlink(out->path.c_str());
  return copied;
}

bool CopyFileIfAbsent(const fs::path& from, const fs::path& to) {
  mode_t mode = 0;
  const int in = OpenSource(from, mode);
  if (in < 0) return false;
  const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  bool copied = out >= 0 && CopyBytes(in, out);
  close(in);
  if (out < 0) return false;
  copied = close(out) == 0 && copied;
  if (!copied) unlink(to.c_str());
  return copied;
}

bool DeleteFile(const fs::path& path) {
  std::error_code ec;
  return fs::remove(path, ec) && !ec;
}

bool MakeUserWritable(const fs::path& path) {
  std::error_code ec;
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
  return !ec;
}

bool CreateFolder(const fs::path& path) {
  std::error_code ec;
  fs::create_directory(path, ec);
  return !ec && fs::is_directory(path, ec);
}

std::string GetCurrentFolder() {
  std::error_code ec;
  fs::path current = fs::current_path(ec);
  return ec ? std::string() : current.string();
}

bool SetCurrentFolder(const fs::path& path) {
  std::error_code ec;
  fs::current_path(path, ec);
  return !ec;
}

bool FileExists(const fs::path& path) {
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  return !ec && fs::exists(status) && !fs::is_directory(status);
}

}  // namespace tarvex
