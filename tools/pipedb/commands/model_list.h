#pragma once
// The models that commands taking several (check, lint) work through, and
// how many of them they take at a time.
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace pipedb {

// The models the arguments name: a file as given, a folder as the model
// files (.dbs) in it, in name order; CommandFailure for a folder without one.
std::vector<std::filesystem::path> ModelsNamed(const std::vector<std::string>& arguments);

// The processors, at most 8.
int DefaultJobs();
// -j, --jobs N: how many models at a time (1 to 1024; 0, the default, for
// DefaultJobs). `what` begins its help: "Models checked at a time".
void AddJobsOption(CLI::App& app, int& jobs, const char* what);

// A bar on standard error while it is a terminal: "[#####     ] 5/10".
class ProgressBar {
 public:
  explicit ProgressBar(size_t total);
  void Show(size_t finished);
  // Clears the bar so that a line can be printed in its place.
  void Clear();

 private:
  size_t total_;
  bool shown_;
};

}  // namespace pipedb
