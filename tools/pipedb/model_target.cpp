#include "model_target.h"

#include <system_error>

#include "command.h"
#include "model_paths.h"
#include "platform/paths.h"

namespace pipedb {

void RefuseToReplace(const fs::path& model, bool force) {
  std::error_code error;
  if (!fs::is_directory(model.parent_path(), error))
    throw CommandFailure("no such folder: " + model.parent_path().string());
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
