#pragma once
// What differs between two models, object by object and member by member,
// from their model documents (ModelDocument). Rows are matched by label (the
// k-th row of a label with the k-th), so a row that moved to another
// position is one change of its "id"; comments by their text; items by the
// row they sit on, their slot and their kind; definitions, materials and
// load cases by label; every other object by type and label, or id where it
// has no label. Ids that an open gives afresh (definitions, materials, load
// cases, centres, items) are not compared: a row names its definition,
// material, load case and bend by their labels instead ("definition",
// "material", "load", "bend").
#include <string>

#include "document/document_json.h"

namespace pipedb {

struct DiffOptions {
  // Also the header's time stamps and change counts (a side's "header"
  // member, when it has one), the flags the save sets from the row before
  // (newDef, newMaterial, newLoad) and a bend row's analysisWord1 (there the
  // index of a bend record, new at every save).
  bool all = false;
};

// {"added": [...], "removed": [...], "changed": [...]}: added and removed
// objects as {"type", "id", "label", "members"} (items also with "row" and
// "slot"), changed ones as {"type", "id", "label", "members": {"name": [old,
// new]}}; a member one side lacks is null there. `a` and `b` are model
// documents, each with an optional "header" object of stamps and counts.
DocumentJson DiffModels(const DocumentJson& a, const DocumentJson& b, const DiffOptions& options);

// True when the difference holds nothing.
bool IsSame(const DocumentJson& difference);

// One line per object: "changed PipeRow \"30\" (row 3): coord1 \"4\" -> \"5\"".
std::string DifferenceText(const DocumentJson& difference);

}  // namespace pipedb
