#pragma once
// A model file about to be written by `new` or `convert`: an existing model
// is replaced only on --force. The save found there is the one the command's
// save expects to replace: when another program saved the file meanwhile,
// the library asks, and --force is the Yes. The new model's save writes its
// own keyed data whole, so the old model's is not taken over, and nothing
// is deleted before the new save is in place.
#include <filesystem>

#include "store/save_on_disk.h"

namespace pipedb {

// CommandFailure unless `force` is set when the model file or its keyed
// database exists, or when the target's folder does not. The save found at
// the model file.
tarvex::SaveOnDisk RefuseToReplace(const std::filesystem::path& model, bool force);
// On --force: a keyed database beside the target that cannot be read (the
// save would refuse to write over it) is kept under the name
// "<base>.tdb-unreadable" (or "-unreadable-<n>"), and the user is told.
void SetAsideUnreadableKeyedDatabase(const std::filesystem::path& model);

}  // namespace pipedb
