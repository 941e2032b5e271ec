#pragma once
// The objects of an open model counted by type, under the names of the
// type enumeration.
#include <nlohmann/json.hpp>

class CObjectInventory;

namespace pipedb {

// {"objects": {"PipeRow": 5, ...}, "elementData": {"PipeSupport": 2, ...}}
// with every type and element-data subtype, zero counts included.
nlohmann::json CountObjects(const CObjectInventory& inventory);

}  // namespace pipedb
