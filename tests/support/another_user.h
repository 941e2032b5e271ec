#pragma once
// Files that the test's process may read but not write, as a host meets
// another user's model. Tests run as root on the build machines, and root
// writes whatever it likes: there, the child process that does the reading
// becomes the unprivileged user 65534 ("nobody"); run as an ordinary user,
// taking the write permission away is enough.
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace tarvex::testing {

inline constexpr uid_t kUnprivilegedUser = 65534;

// Called in a forked child (never in the test process itself): from here on
// the process is a user other than the owner of the test's files. False
// when the change was refused.
inline bool BecomeAnotherUser() {
  if (geteuid() != 0) return true;
  return setgroups(0, nullptr) == 0 && setgid(kUnprivilegedUser) == 0 && setuid(kUnprivilegedUser) == 0;
}

// Whether the other user can reach `path`: every folder on the way must be
// enterable by others (a build tree inside a private folder is not). As an
// ordinary user the process stays itself, so it always can.
inline bool AnotherUserCanReach(const std::filesystem::path& path) {
  if (geteuid() != 0) return true;
  const std::filesystem::path absolute = std::filesystem::absolute(path);
  for (std::filesystem::path folder = absolute.parent_path();; folder = folder.parent_path()) {
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0) return false;
    if (folder == folder.root_path()) return true;
  }
}

// Makes `file` readable by all and writable by none, and its folder
// enterable and readable by all but writable by none, until the end of the
// scope (so that the test's folder can be removed afterwards).
class ReadOnlyForOthers {
 public:
  ReadOnlyForOthers(std::filesystem::path file, std::filesystem::path folder)
      : file_(std::move(file)), folder_(std::move(folder)) {
    chmod(file_.c_str(), 0444);
    chmod(folder_.c_str(), 0555);
  }
  ReadOnlyForOthers(const ReadOnlyForOthers&) = delete;
  ReadOnlyForOthers& operator=(const ReadOnlyForOthers&) = delete;
  ~ReadOnlyForOthers() {
    chmod(folder_.c_str(), 0755);
    chmod(file_.c_str(), 0644);
  }

 private:
  std::filesystem::path file_;
  std::filesystem::path folder_;
};

}  // namespace tarvex::testing
