#pragma once
// The labels that the model file cannot keep. The records of definitions,
// materials and load cases hold 3 characters of a label: a save cuts a
// longer one there, and labels that are then the same (ASCII case ignored,
// as the reader compares them) are read back as one object.
#include <nlohmann/json.hpp>

class CObjectInventory;

namespace pipedb {

// One warning per label that a save cuts, {"kind": "cut", "typeName",
// "labels": [label], "storedLabel", "message"}, then one per group of
// labels that come back as one object, {"kind": "merge", ...}.
nlohmann::json LabelWarnings(const CObjectInventory& inventory);

// Each warning's message on standard error, after "pipedb: warning: ".
void ReportWarnings(const nlohmann::json& warnings);

}  // namespace pipedb
