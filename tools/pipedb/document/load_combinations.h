#pragma once
// The table of load combinations of an open model as people read it: each
// combination's case mask from the combination record and the cases it
// combines by the names of the case columns ("base+P1+T1", a factor other
// than 1 written before its case: "base+0.5*P1"), and whether the table is
// the default one.
#include <nlohmann/json.hpp>

#include "document/member_tables.h"

class CObjectInventory;
class CPipeLoadCombo;

namespace pipedb {

// One row per combination in use: [mask as "0x%08x" (null when the model
// holds no combination record), cases].
DocumentJson CombinationRows(const CPipeLoadCombo& combo);

// {"count": n, "defaults": true/false}, or null when the model has no
// combination table.
nlohmann::json SummariseLoadCombinations(const CObjectInventory& inventory);
// "3 (defaults)", "2 (edited)" or "none".
std::string DescribeLoadCombinations(const nlohmann::json& summary);

}  // namespace pipedb
