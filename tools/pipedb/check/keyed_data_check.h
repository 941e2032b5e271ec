#pragma once
// The check of a model's keyed database: the file as SQLite sees it, the
// numbered entries as the library's search finds them, and a worksheet
// entry for every load case of the model.
#include <filesystem>
#include <string>
#include <vector>

#include "check/model_problems.h"

namespace pipedb {

// Checks the keyed database beside `model` (found as the library finds it)
// against the labels of the model's load-case records and the save number
// of the model file (its saved change count). A model with load cases needs
// one; a model without may do without.
Problems CheckKeyedData(const std::filesystem::path& model, const std::vector<std::string>& loadLabels,
                        int modelSaveNumber);

}  // namespace pipedb
