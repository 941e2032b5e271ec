#include "common/model_target.h"

#include <cerrno>
#include <iostream>
#include <system_error>

#include "common/failures.h"
#include "common/model_paths.h"
#include "modeldb/database_file.h"
#include "platform/paths.h"
#include "store/model_lock.h"

namespace pipedb {

tarvex::SaveOnDisk RefuseToReplace(const fs::path& model, bool force) {
  std::error_code error;
  fs::file_status folder = fs::status(model.parent_path(), error);
  if (error && error != std::errc::no_such_file_or_directory)
    throw SystemFailure("cannot write " + model.string() + ": " + error.message(), error.value());
  if (!fs::exists(folder)) throw SystemFailure("no such folder: " + model.parent_path().string(), ENOENT);
  if (!fs::is_directory(folder)) throw SystemFailure(model.parent_path().string() + " is not a folder", ENOTDIR);
  fs::file_status target = fs::status(model, error);
  if (fs::is_directory(target)) throw SystemFailure(model.string() + " is a directory", EISDIR);
  const tarvex::SaveOnDisk found = tarvex::ReadSaveOnDisk(tarvex::ResolveModelFile(model));
  if (force) return found;
  // A save replaces a file whose name differs only in case ("up.dbs" for "UP.DBS").
  if (std::optional<fs::path> existing = tarvex::FindFileIgnoringCase(model))
    throw Refusal(existing->string() + " exists", "--force replaces it");
  if (std::optional<fs::path> database = FindCompanion(ModelBase(model), kKeyedDatabase))
    throw Refusal(database->string() + " (the keyed database of an earlier model) exists", "--force replaces it");
  return found;
}

void SetAsideUnreadableKeyedDatabase(const fs::path& model) {
  const std::optional<fs::path> database = FindCompanion(ModelBase(model), kKeyedDatabase);
  std::string problem;
  if (!database || tarvex::LoadDatabaseSaves(*database, &problem)) return;
  for (int n = 1; n <= 100; ++n) {
    fs::path aside = database->string() + "-unreadable" + (n == 1 ? "" : "-" + std::to_string(n));
    std::error_code error;
    if (fs::exists(fs::symlink_status(aside, error))) continue;
    fs::rename(*database, aside, error);
    if (error) throw CommandFailure("cannot set the keyed database " + database->string() + " aside: " + error.message());
    std::cerr << "pipedb: the keyed database " << database->string() << " cannot be read (" << problem
              << "); it is kept as " << aside.string() << '\n';
    return;
  }
  throw CommandFailure("cannot set the keyed database " + database->string() + " aside: too many kept beside it");
}

}  // namespace pipedb
