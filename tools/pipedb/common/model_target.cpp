#include "common/model_target.h"

#include <system_error>

#include "common/failures.h"
#include "common/model_paths.h"
#include "platform/paths.h"

namespace pipedb {

void RefuseToReplace(const fs::path& model, bool force) {
  std::error_code error;
  fs::file_status folder = fs::status(model.parent_path(), error);
  if (error && error != std::errc::no_such_file_or_directory)
    throw CommandFailure("cannot write " + model.string() + ": " + error.message());
  if (!fs::exists(folder)) throw CommandFailure("no such folder: " + model.parent_path().string());
  if (!fs::is_directory(folder)) throw CommandFailure(model.parent_path().string() + " is not a folder");
  fs::file_status target = fs::status(model, error);
  if (fs::is_directory(target)) throw CommandFailure(model.string() + " is a directory");
  if (force) return;
  // A save replaces a file whose name differs only in case ("up.dbs" for "UP.DBS").
  if (std::optional<fs::path> existing = tarvex::FindFileIgnoringCase(model))
    throw CommandFailure(existing->string() + " exists; --force replaces it");
  if (std::optional<fs::path> database = FindCompanion(ModelBase(model), kKeyedDatabase))
    throw CommandFailure(database->string() + " (the keyed database of an earlier model) exists; --force removes it");
}

void RemoveKeyedDatabase(const fs::path& model) {
  std::optional<fs::path> database = FindCompanion(ModelBase(model), kKeyedDatabase);
  std::error_code error;
  if (database && !fs::remove(*database, error) && error)
    throw CommandFailure("cannot remove " + database->string() + ": " + error.message());
}

}  // namespace pipedb
