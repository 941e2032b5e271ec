#pragma once
// A model file about to be written by `new` or `convert`: an existing model
// is replaced only on --force, and then its keyed database goes with it, so
// that the new model does not take over the old one's keyed data.
#include <filesystem>

namespace pipedb {

// CommandFailure unless `force` is set when the model file or its keyed
// database exists, or when the target's folder does not.
void RefuseToReplace(const std::filesystem::path& model, bool force);
// Removes the keyed database of the model that `model` replaces.
void RemoveKeyedDatabase(const std::filesystem::path& model);

}  // namespace pipedb
