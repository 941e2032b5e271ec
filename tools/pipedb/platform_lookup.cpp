#include "platform_lookup.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace pipedb {

namespace fs = std::filesystem;

static bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return (x < 128 ? std::tolower(x) : x) == (y < 128 ? std::tolower(y) : y);
         });
}

std::optional<fs::path> FindIgnoringCase(const fs::path& path) {
  std::error_code error;
  if (fs::exists(path, error)) return path;
  fs::path folder = path.parent_path();
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (SameIgnoringCase(entry.path().filename().string(), path.filename().string())) return entry.path();
  return std::nullopt;
}

}  // namespace pipedb
