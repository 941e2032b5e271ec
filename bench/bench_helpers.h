#pragma once
// What the benchmark programs share: a temporary folder of their own for
// the models they write, the time a piece of work takes, and the median
// with which a goal is judged.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvex::bench {

// A folder made once per program in the system's temporary folder.
inline std::filesystem::path Folder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvex-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern);
  }();
  return folder;
}

// Seconds that `work` takes; -1 when it reports failure.
template <class Work>
double Seconds(Work work) {
  auto start = std::chrono::steady_clock::now();
  bool done = work();
  std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  return done ? taken.count() : -1;
}

// The middle of the values (the mean of the two middle ones for an even count).
inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace tarvex::bench
