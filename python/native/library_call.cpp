#include "library_call.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string_view>
#include <system_error>

#include "common/private_copy.h"

namespace tarvexpy {
namespace {

std::recursive_mutex& LibraryMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

int& Depth() {
  static int depth = 0;
  return depth;
}

std::vector<PendingWarning>& Pending() {
  static std::vector<PendingWarning> pending;
  return pending;
}

// A line the library or the tool's code wrote, as a warning. The tool's
// messages start with its name, which means nothing to a Python user; its
// warnings ("pipedb: warning: ...") are all of what a save does not keep.
PendingWarning AsWarning(const std::string& line) {
  constexpr std::string_view kToolWarning = "pipedb: warning: ", kTool = "pipedb: ";
  if (line.rfind(kToolWarning, 0) == 0) return {WarningKind::SaveLoss, line.substr(kToolWarning.size())};
  if (line.rfind(kTool, 0) == 0) return {WarningKind::Library, line.substr(kTool.size())};
  return {WarningKind::Library, line};
}

std::string ReadAll(int fd) {
  std::string text;
  if (lseek(fd, 0, SEEK_SET) != 0) return text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  return text;
}

}  // namespace

void AddWarning(WarningKind kind, const std::string& message) { Pending().push_back({kind, message}); }

std::vector<PendingWarning> TakeWarnings() {
  std::lock_guard<std::recursive_mutex> lock(LibraryMutex());
  std::vector<PendingWarning> taken;
  taken.swap(Pending());
  return taken;
}

LibraryCall::LibraryCall() : lock_(LibraryMutex()), outermost_(Depth()++ == 0) {
  if (!outermost_) return;
  std::error_code error;
  folder_ = std::filesystem::current_path(error);
  std::fflush(stderr);
  std::cerr.flush();
  capture_ = memfd_create("tarvexpipedb-stderr", MFD_CLOEXEC);
  savedStderr_ = capture_ < 0 ? -1 : dup(STDERR_FILENO);
  if (savedStderr_ < 0 || dup2(capture_, STDERR_FILENO) < 0) {
    // Standard error stays as it is: nothing to take over.
    if (savedStderr_ >= 0) close(savedStderr_);
    if (capture_ >= 0) close(capture_);
    savedStderr_ = capture_ = -1;
  }
}

LibraryCall::~LibraryCall() {
  --Depth();
  if (!outermost_) return;
  if (savedStderr_ >= 0) {
    std::fflush(stderr);
    std::cerr.flush();
    dup2(savedStderr_, STDERR_FILENO);
    close(savedStderr_);
    std::istringstream lines(ReadAll(capture_));
    close(capture_);
    for (std::string line; std::getline(lines, line);) {
      if (line.empty()) continue;
      const PendingWarning warning = AsWarning(line);
      AddWarning(warning.kind, pipedb::AsTheUserNamesIt(warning.message));
    }
  }
  std::error_code error;
  if (!folder_.empty()) std::filesystem::current_path(folder_, error);
}

QuietStandardError::QuietStandardError() {
  std::fflush(stderr);
  std::cerr.flush();
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  saved_ = nowhere < 0 ? -1 : dup(STDERR_FILENO);
  if (saved_ >= 0 && dup2(nowhere, STDERR_FILENO) < 0) {
    close(saved_);
    saved_ = -1;
  }
  if (nowhere >= 0) close(nowhere);
}

QuietStandardError::~QuietStandardError() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  std::cerr.flush();
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace tarvexpy
