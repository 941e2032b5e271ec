#pragma once
// Everything `pipedb check` finds wrong with one model, without changing
// any of its files: the records of the model file, its keyed database, and
// the temporary files of a save that was killed.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "check/model_problems.h"

namespace pipedb {

// Replaces the process's model with the one checked (see store_check.h).
Problems CheckModel(const std::filesystem::path& model);

// [{"record": the record's index or null, "message"}] of the faults among
// `problems`, as `check --json` shows them.
nlohmann::json ProblemsAsJson(const Problems& problems);
// The same of the notes.
nlohmann::json NotesAsJson(const Problems& problems);

}  // namespace pipedb
