#include "check/model_check.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "check/keyed_data_check.h"
#include "check/store_check.h"
#include "common/output.h"
#include "store/temporary_model_files.h"
#include "stored/stored_model.h"

namespace pipedb {
namespace {

namespace fs = std::filesystem;

// The whole file, or nothing when it cannot be read.
std::optional<std::vector<uint8_t>> ReadBytes(const fs::path& path, std::string& reason) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) {
    reason = "no such model file";
    return std::nullopt;
  }
  if (!fs::is_regular_file(status)) {
    reason = error ? "cannot be read: " + error.message() : "is not a file";
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad() || !file.is_open()) {
    reason = "cannot be read";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

namespace {

nlohmann::json Listed(const Problems& problems, bool notes) {
  nlohmann::json list = nlohmann::json::array();
  for (const Problem& problem : problems)
    if (problem.note == notes)
      list.push_back({{"record", problem.record == 0 ? nlohmann::json(nullptr) : nlohmann::json(problem.record)},
                      {"message", Latin1ToUtf8(problem.message)}});
  return list;
}

}  // namespace

nlohmann::json ProblemsAsJson(const Problems& problems) { return Listed(problems, false); }
nlohmann::json NotesAsJson(const Problems& problems) { return Listed(problems, true); }

Problems CheckModel(const fs::path& model) {
  std::string reason;
  const std::optional<std::vector<uint8_t>> bytes = ReadBytes(model, reason);
  if (!bytes) return {{0, reason}};
  StoredModel stored = ParseStoredModel(*bytes);
  stored.fileSize = bytes->size();
  Problems problems = CheckStoredRecords(*bytes, stored);
  for (Problem& problem : CheckKeyedData(model, LoadCaseLabels(), stored.HeaderWord(tarvex::model_header::kSavedChangeCount))) problems.push_back(std::move(problem));
  for (const fs::path& leftover : tarvex::LeftoverTemporaryFiles(model))
    problems.push_back({0, "a save that did not finish left the temporary file " + leftover.filename().string()});
  return problems;
}

}  // namespace pipedb
