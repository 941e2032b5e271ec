#pragma once
// What a save does not keep of the user tables read from a model file:
// spectrum rows after the first row with a zero, time-history points after
// the last time that is not 0 (a function without one is not saved at all),
// and time-history functions whose labels, as their 8-character record field
// holds them, are the same and so share one entry of the model database.
#include <nlohmann/json.hpp>

class CObjectInventory;

namespace pipedb {

// One warning each, {"kind", "typeName", "labels", "message"}; kinds "rows",
// "points", "dropped" and "merge".
nlohmann::json UserTableWarnings(const CObjectInventory& inventory);

}  // namespace pipedb
