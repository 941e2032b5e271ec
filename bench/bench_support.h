#pragma once
// What the benchmarks that report goals as ratios share: a folder for their
// files, and timing.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvex::bench {

// A fresh folder for the process's files, made on first use (left behind:
// a benchmark's models are large to make and a run may want to look at them).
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
