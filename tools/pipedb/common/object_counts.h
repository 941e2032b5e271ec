#pragma once
// The objects of an open model counted by type, under the names of the
// type enumeration.
#include <string>

#include <nlohmann/json.hpp>

class CObjectInventory;

namespace pipedb {

// {"objects": {"PipeRow": 5, ...}, "elementData": {"PipeSupport": 2, ...},
//  "model": {"rows": 5, "comments": 1, "definitions": 2, "materials": 1,
//  "loadCases": 1, "centres": 0}} with every type and element-data subtype,
// zero counts included.
nlohmann::json CountObjects(const CObjectInventory& inventory);
// "5 rows, 1 comment, 2 definitions, ..." from the "model" counts.
std::string DescribeModelCounts(const nlohmann::json& model);

}  // namespace pipedb
