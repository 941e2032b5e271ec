#pragma once
#include <nlohmann/json.hpp>

namespace pipedb {

// The JSON of model documents (and of pipedb dump, which shows one); keeps
// the members in declaration order.
using DocumentJson = nlohmann::ordered_json;

}  // namespace pipedb
