#pragma once
// A call into the library on behalf of one Model. The library keeps one
// model per process (its record store, header blocks, names and
// configuration), so calls take turns under one lock; an open moves the
// process's current folder into the model's folder, so the folder is put
// back after; and what the library writes to standard error during the
// call is taken from it and kept as warnings, which the Python layer issues
// through Python's `warnings` once the call returns.
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace tarvexpy {

// Which warning class of the package a warning belongs to.
enum class WarningKind {
  Library,   // what the library said on standard error
  SaveLoss,  // what a save, or the open of a damaged file, does not keep
};

struct PendingWarning {
  WarningKind kind;
  std::string message;
};

// A warning to be issued once the current call has returned.
void AddWarning(WarningKind kind, const std::string& message);
// The warnings kept since the last time, oldest first; the list is emptied.
std::vector<PendingWarning> TakeWarnings();

// For as long as it lives, what is written to standard error goes nowhere:
// for calls that repeat what an earlier one said already (the open of a
// model's private copy to load its state again).
class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

class LibraryCall {
 public:
  LibraryCall();
  ~LibraryCall();
  LibraryCall(const LibraryCall&) = delete;
  LibraryCall& operator=(const LibraryCall&) = delete;

 private:
  std::unique_lock<std::recursive_mutex> lock_;
  bool outermost_;
  std::filesystem::path folder_;
  int savedStderr_ = -1;  // the standard error the call took over, -1 when it took none
  int capture_ = -1;      // what the library wrote meanwhile
};

}  // namespace tarvexpy
