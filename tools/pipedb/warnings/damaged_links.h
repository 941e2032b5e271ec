#pragma once
// What an open cannot take from a damaged model file, and so a save drops or
// changes without being asked: row-index entries that name no row or
// comment, rows whose id no row can have (outside 1 .. 9999, or an earlier
// row's), bends whose centre record is gone, element data and definitions,
// materials and load cases (or their companion and table records) that a
// link names but that are not there. Found in the file as stored, before the library opens it.
#include <nlohmann/json.hpp>

#include "stored/stored_model.h"

namespace pipedb {

// One warning per damaged link, in row-index order:
// {"kind": "damaged", "position": the row-index position, "message"}.
nlohmann::json DamagedLinkWarnings(const StoredModel& model);

}  // namespace pipedb
