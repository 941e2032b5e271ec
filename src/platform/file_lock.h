#pragma once
// A lock on a lock file (flock(2)): shared among readers, exclusive for one
// writer. The lock belongs to the open file, so it outlives any rename of
// the files it guards, and the system releases it when the holder closes it
// or its process dies.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace tarvex {

class FileLock {
 public:
  enum class Kind { kShared, kExclusive };

  // Takes the lock on `path`, waiting at most `wait` while another process
  // holds it the other way. An exclusive lock makes the file when missing
  // (with `mode`, less the umask); a shared one makes none, and is held
  // without a file where there is none, or none the user may read. A
  // symbolic link or anything but a regular file there is refused. Nothing,
  // with the reason in `problem` and errno set (EWOULDBLOCK when the wait
  // ran out), when the lock cannot be had.
  static std::optional<FileLock> Take(const std::filesystem::path& path, Kind kind, mode_t mode,
                                      std::chrono::milliseconds wait, std::string& problem);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // The lock file's descriptor, -1 for a shared lock held without a file.
  int Descriptor() const { return fd_; }

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace tarvex
