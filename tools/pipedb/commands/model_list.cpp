#include "commands/model_list.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <system_error>
#include <thread>

#include "commands/command.h"
#include "commands/options.h"
#include "common/model_paths.h"
#include "text/matching.h"

namespace pipedb {
namespace {

bool IsModelFileName(const fs::path& path) {
  const std::string extension = path.extension().string();
  return tarvex::EqualIgnoringCase(extension.c_str(), tarvex::kModelFileExtension);
}

}  // namespace

int DefaultJobs() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)); }

std::vector<fs::path> ModelsNamed(const std::vector<std::string>& arguments) {
  std::vector<fs::path> models;
  for (const std::string& argument : arguments) {
    const fs::path path = AbsolutePath(argument);
    std::error_code error;
    if (!fs::is_directory(path, error)) {
      models.push_back(path);
      continue;
    }
    std::vector<fs::path> inFolder;
    for (const auto& entry : fs::directory_iterator(path, error))
      if (IsModelFileName(entry.path()) && entry.is_regular_file(error)) inFolder.push_back(entry.path());
    if (inFolder.empty()) throw CommandFailure("no model files (.dbs) in the folder " + argument);
    std::sort(inFolder.begin(), inFolder.end());
    models.insert(models.end(), inFolder.begin(), inFolder.end());
  }
  return models;
}

void AddJobsOption(CLI::App& app, int& jobs, const char* what) {
  app.add_option("-j,--jobs", jobs, std::string(what) + " (default: the processors, at most 8)")
      ->check(WholeNumberIn(1, 1024))
      ->type_name("N");
}

ProgressBar::ProgressBar(size_t total) : total_(total), shown_(total > 1 && isatty(STDERR_FILENO)) {}

void ProgressBar::Show(size_t finished) {
  if (!shown_) return;
  constexpr size_t kWidth = 30;
  const size_t filled = finished * kWidth / total_;
  std::cerr << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, ' ') << "] " << finished << '/'
            << total_ << std::flush;
}

void ProgressBar::Clear() {
  if (shown_) std::cerr << "\r\033[K" << std::flush;
}

}  // namespace pipedb
