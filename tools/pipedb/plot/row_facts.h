#pragma once
// What the 3-D page's panel tells of a row: its label, coordinates,
// section, material, load case and items. Kept behind this one function so
// that it can take its facts from the rows table of `pipedb rows` once
// there is one, without a second table of rows beside it.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class CObjectInventory;
class CPipeRow;

namespace pipedb {

// The row's facts as the scene's JSON holds them: "position", "label",
// "kind", "coords" (the three texts as typed), "section" ({"label",
// "outsideDiameter", "wall"} in the diameter unit, or null), "material"
// ({"label", "code"} or null), "load" ({"label"} or null), and "items", an
// empty array that the scene's writer fills with the items it places.
nlohmann::json RowFacts(const CPipeRow& row, const CObjectInventory& inventory);

}  // namespace pipedb
