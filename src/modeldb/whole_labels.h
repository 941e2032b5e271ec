#pragma once
// The whole labels of definitions, materials and load cases in the model
// database. Their records keep 3 characters of a label, and a save makes
// those stored labels unique within the model; the database keeps, under
// each stored label, the label it stands for, so that a model reopened with
// its database shows the labels it was saved with. Works on the current
// model database: while none is open nothing is found and nothing written.
#include <optional>
#include <string>
#include <string_view>

#include "modeldb/model_keys.h"

namespace tarvex {

// The whole label kept for the stored label (trailing spaces do not count,
// case does); nothing when none is kept, or when the one kept cannot be what
// the stored label was made from (the stored label without its trailing
// digits does not start it): the record was relabelled since.
std::optional<std::string> FindWholeLabel(NumberedFamily family, std::string_view stored);

// Keeps `whole` for `stored`. A label that its record holds whole needs no
// entry: one is written only where an earlier save left one for the same
// stored label, so that the earlier label is not taken back.
void KeepWholeLabel(NumberedFamily family, std::string_view stored, std::string_view whole);

}  // namespace tarvex
