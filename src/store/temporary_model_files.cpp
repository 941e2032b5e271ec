#include "store/temporary_model_files.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

namespace tarvex {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMark = ".tmp";

// The process that wrote a temporary file of `target`'s, from its name; 0
// when the name is not one of them.
pid_t WriterOf(const std::string& name, const std::string& targetName) {
  const std::string prefix = targetName + std::string(kTemporaryMark);
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  long pid = 0;
  unsigned serial = 0;
  auto [dash, error] = std::from_chars(first, last, pid);
  if (error != std::errc() || dash == last || *dash != '-' || pid <= 0) return 0;
  auto [end, serialError] = std::from_chars(dash + 1, last, serial);
  if (serialError != std::errc() || end != last) return 0;
  return static_cast<pid_t>(pid);
}

bool IsRunning(pid_t pid) { return kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

fs::path TemporaryFileName(const fs::path& target, unsigned serial) {
  fs::path name = target;
  name += std::string(kTemporaryMark) + std::to_string(getpid()) + "-" + std::to_string(serial);
  return name;
}

std::vector<fs::path> LeftoverTemporaryFiles(const fs::path& target) {
  std::vector<fs::path> leftovers;
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const std::string targetName = target.filename().string();
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const pid_t writer = WriterOf(it->path().filename().string(), targetName);
    if (writer != 0 && (writer == getpid() || !IsRunning(writer)) && it->is_regular_file(error))
      leftovers.push_back(it->path());
  }
  return leftovers;
}

bool RemoveLeftoverTemporaryFiles(const fs::path& target) {
  bool removed = true;
  for (const fs::path& leftover : LeftoverTemporaryFiles(target)) {
    std::error_code error;
    removed = fs::remove(leftover, error) && removed;
  }
  return removed;
}

}  // namespace tarvex
