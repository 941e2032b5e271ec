#pragma once
// The labels that the model file cannot keep as they are. The records of
// definitions, materials and load cases hold 3 characters of a label: a save
// cuts a longer one there, and gives an object whose cut label another
// object has already (ASCII case ignored, as the reader compares them) a
// stored label made unique. The keyed database keeps the whole labels; a
// model opened without it shows the stored ones.
#include <nlohmann/json.hpp>

class CObjectInventory;

namespace pipedb {

// One warning per object whose label a save stores otherwise, in the order
// the save gives the stored labels: {"kind": "cut", "unique" or (when no
// unique form is left) "merge", "typeName", "labels": [label],
// "storedLabel", "message"}.
nlohmann::json LabelWarnings(const CObjectInventory& inventory);

// Each warning's message on standard error, after "pipedb: warning: ".
void ReportWarnings(const nlohmann::json& warnings);

}  // namespace pipedb
