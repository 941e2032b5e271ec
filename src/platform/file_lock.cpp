#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

namespace tarvex {
namespace {

bool Fail(std::string& problem, const std::string& text, int error) {
  problem = text;
  errno = error;
  return false;
}

constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The lock file of a writer, opened for reading and writing (made when
// missing), or for reading alone when the user may not write it; -1 with
// errno set when neither can be had.
int OpenForWriter(const std::filesystem::path& path, mode_t mode) {
  int fd = open(path.c_str(), O_RDWR | O_CREAT | kOpenFlags, mode);
  if (fd >= 0 || (errno != EACCES && errno != EROFS && errno != EPERM)) return fd;
  const int error = errno;
  fd = open(path.c_str(), O_RDONLY | kOpenFlags);
  if (fd < 0 && errno == ENOENT) errno = error;  // it could not be made: why
  return fd;
}

// Tries the lock until it is had or `wait` has passed, at growing intervals.
bool Lock(int fd, int operation, std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  auto pause = std::chrono::microseconds(200);
  for (;;) {
    if (flock(fd, operation | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= deadline) {
      errno = EWOULDBLOCK;
      return false;
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::microseconds(20000));
  }
}

}  // namespace

std::optional<FileLock> FileLock::Take(const std::filesystem::path& path, Kind kind, mode_t mode,
                                       std::chrono::milliseconds wait, std::string& problem) {
  // A reader makes no file: where there is none (no save has taken the
  // lock there yet) or none it may read, it reads without one.
  const int fd = kind == Kind::kShared ? open(path.c_str(), O_RDONLY | kOpenFlags) : OpenForWriter(path, mode);
  if (fd < 0) {
    const int error = errno;
    if (kind == Kind::kShared && (error == EACCES || error == ENOENT)) return FileLock(-1);
    Fail(problem, "cannot open the lock file " + path.string() + ": " +
                      (error == ELOOP ? "it is a symbolic link" : std::strerror(error)),
         error);
    return std::nullopt;
  }
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    Fail(problem, "the lock file " + path.string() + " is not a regular file", EINVAL);
    return std::nullopt;
  }
  if (!Lock(fd, kind == Kind::kShared ? LOCK_SH : LOCK_EX, wait)) {
    const int error = errno;
    close(fd);
    Fail(problem,
         error == EWOULDBLOCK ? "another program held " + path.string() + " for more than " +
                                    std::to_string(wait.count() / 1000) + " seconds"
                              : "cannot lock " + path.string() + ": " + std::strerror(error),
         error);
    return std::nullopt;
  }
  return FileLock(fd);
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FileLock::~FileLock() {
  if (fd_ >= 0) close(fd_);  // closing the file releases its lock
}

}  // namespace tarvex
