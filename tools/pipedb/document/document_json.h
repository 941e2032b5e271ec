#pragma once
#include <nlohmann/json.hpp>

namespace pipedb {

// The JSON of the dump and of model documents; keeps the members in
// declaration order.
using DumpJson = nlohmann::ordered_json;

}  // namespace pipedb
