#include "check/model_check.h"

#include <optional>
#include <string>
#include <system_error>

#include "check/keyed_data_check.h"
#include "check/store_check.h"
#include "common/output.h"
#include "store/model_lock.h"
#include "store/temporary_model_files.h"
#include "stored/stored_model.h"

namespace pipedb {

namespace fs = std::filesystem;

namespace {

// A message is UTF-8; one that is not (a text no check turned) is shown
// as Latin-1, as the model's texts are, never as bytes no JSON holds.
nlohmann::json Listed(const Problems& problems, bool notes) {
  nlohmann::json list = nlohmann::json::array();
  for (const Problem& problem : problems)
    if (problem.note == notes)
      list.push_back({{"record", problem.record == 0 ? nlohmann::json(nullptr) : nlohmann::json(problem.record)},
                      {"message", FileNameText(problem.message)}});
  return list;
}

}  // namespace

nlohmann::json ProblemsAsJson(const Problems& problems) { return Listed(problems, false); }
nlohmann::json NotesAsJson(const Problems& problems) { return Listed(problems, true); }

Problems CheckModel(const fs::path& model) {
  std::error_code error;
  if (fs::status(model, error).type() == fs::file_type::not_found) return {{0, "no such model file"}};
  // Under the model's shared lock no save comes between the model file and
  // its keyed database: both are of one save.
  std::string lockProblem;
  const std::optional<tarvex::FileLock> lock =
      tarvex::LockModelFiles(model, tarvex::FileLock::Kind::kShared, lockProblem);
  if (!lock) return {{0, lockProblem}};
  tarvex::ReadProblem problem;
  const std::optional<StoredBytes> read = ReadStoredBytes(model, problem);
  if (!read) return {{0, problem.text}};
  const StoredBytes& file = *read;
  StoredModel stored = ParseStoredModel(file.bytes);
  stored.fileSize = file.fileSize;
  if (!stored.LooksLikeModel()) return {{0, "is not a model file"}};
  Problems problems;
  if (file.longer)
    problems.push_back({0, "is larger than any model file (" + std::to_string(file.fileSize) + " bytes; at most " +
                               std::to_string(tarvex::kLongestModelFile) + " bytes)"});
  for (Problem& problem : CheckStoredRecords(file.bytes, stored)) problems.push_back(std::move(problem));
  for (Problem& problem :
       CheckKeyedData(model, LoadCaseLabels(), stored.HeaderWord(tarvex::model_header::kSavedChangeCount)))
    problems.push_back(std::move(problem));
  for (const fs::path& leftover : tarvex::LeftoverTemporaryFiles(model))
    problems.push_back({0, "a save that did not finish left the temporary file " + FileNameText(leftover.filename().native())});
  return problems;
}

}  // namespace pipedb
