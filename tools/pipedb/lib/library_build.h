#pragma once
// A pipe library file made from its data file (JSON): every value checked
// before a byte is written, so bad data names the value at fault and gives
// no file.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pipedb {

// Bad data: `path` is the JSON path of the value at fault ("$.entries[3].name").
class LibraryDataError : public std::runtime_error {
 public:
  LibraryDataError(const std::string& path, const std::string& problem)
      : std::runtime_error(path + ": " + problem), path_(path) {}
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The library file's bytes: header, entry table, then the records in entry order.
std::vector<uint8_t> BuildLibrary(const nlohmann::json& data);

// Writes the bytes through a temporary file in the target's folder, renamed
// over the target only when all were written.
void WriteLibraryFile(const std::filesystem::path& target, const std::vector<uint8_t>& bytes);

}  // namespace pipedb
