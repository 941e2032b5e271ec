#pragma once
// Reading files that come from outside as a trusted database reads them:
// only regular files are read (a FIFO, a device or a folder is refused at
// once, never waited on), and never more than the format can hold.
#include <cstddef>
#include <filesystem>
#include <string>

namespace tarvex {

// Why a file could not be read: errno's value and the reason in words
// ("is a FIFO, not a regular file", "is larger than 1048576 bytes", or the
// system's own words).
struct ReadProblem {
  int error = 0;
  std::string text;
  bool notRegularFile = false;  // a FIFO, a device, a folder, a socket
};

// Opens `path` (a symbolic link is followed: opening the file it names is
// the job) with `flags` (O_RDONLY or O_RDWR) without waiting, and only when
// it is a regular file. The descriptor, or -1 with `problem` and errno set.
int OpenRegularFile(const std::filesystem::path& path, int flags, ReadProblem& problem);

// Reads the regular file open on `fd` from its start: at most `limit`
// bytes. False when a read fails; `longer` tells whether the file holds more
// than `limit` bytes.
bool ReadAtMost(int fd, size_t limit, std::string& bytes, bool& longer);

// The whole regular file at `path`, when it holds at most `limit` bytes;
// otherwise false, with the reason in `problem` and errno set (EFBIG for a
// longer file).
bool ReadBoundedFile(const std::filesystem::path& path, size_t limit, std::string& bytes, ReadProblem& problem);


}  // namespace tarvex
