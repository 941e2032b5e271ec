#include "platform/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tarvex {
namespace {

// What a file that is not a regular one is, in words.
const char* KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a file";
}

bool Fail(ReadProblem& problem, int error, std::string text) {
  problem = {error, std::move(text)};
  errno = error;
  return false;
}

}  // namespace

int OpenRegularFile(const std::filesystem::path& path, int flags, ReadProblem& problem) {
  // O_NONBLOCK: an open of a FIFO without a writer would wait for one.
  const int fd = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    Fail(problem, errno, std::string("cannot be read: ") + std::strerror(errno));
    return -1;
  }
  struct stat status;
  if (fstat(fd, &status) != 0) {
    const int error = errno;
    close(fd);
    Fail(problem, error, std::string("cannot be read: ") + std::strerror(error));
    return -1;
  }
  if (!S_ISREG(status.st_mode)) {
    close(fd);
    Fail(problem, S_ISDIR(status.st_mode) ? EISDIR : EINVAL,
         std::string("is ") + KindOf(status.st_mode) + ", not a regular file");
    problem.notRegularFile = true;
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool ReadAtMost(int fd, size_t limit, std::string& bytes, bool& longer) {
  bytes.clear();
  longer = false;
  // One byte past the limit tells a longer file from one of exactly `limit`.
  constexpr size_t kChunk = 1 << 16;
  while (bytes.size() <= limit) {
    const size_t held = bytes.size();
    const size_t wanted = std::min(kChunk, limit + 1 - held);
    bytes.resize(held + wanted);
    const ssize_t got = pread(fd, bytes.data() + held, wanted, static_cast<off_t>(held));
    if (got < 0) {
      if (errno == EINTR) {
        bytes.resize(held);
        continue;
      }
      bytes.resize(held);
      return false;
    }
    bytes.resize(held + static_cast<size_t>(got));
    if (got == 0) return true;
  }
  bytes.resize(limit);
  longer = true;
  return true;
}

bool ReadBoundedFile(const std::filesystem::path& path, size_t limit, std::string& bytes, ReadProblem& problem) {
  bytes.clear();
  const int fd = OpenRegularFile(path, O_RDONLY, problem);
  if (fd < 0) return false;
  bool longer = false;
  const bool read = ReadAtMost(fd, limit, bytes, longer);
  const int error = errno;
  close(fd);
  if (!read) {
    bytes.clear();
    return Fail(problem, error, std::string("cannot be read: ") + std::strerror(error));
  }
  if (longer) {
    bytes.clear();
    return Fail(problem, EFBIG, "is larger than " + std::to_string(limit) + " bytes");
  }
  return true;
}

}  // namespace tarvex
