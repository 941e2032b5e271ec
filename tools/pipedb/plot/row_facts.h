#pragma once
// What the 3-D page's panel tells of a row: its label, coordinates,
// section, material and load case (its items the scene's writer adds as it
// places them). Kept behind this one function so that it can take its
// facts from the rows table of `pipedb rows` once there is one, without a
// second table of rows beside it.
class CObjectInventory;
class CPipeRow;

namespace pipedb {

class JsonWriter;

// Writes, as members of the object being written: "position", "label",
// "kind", "coords" (the three texts as typed), "section" ({"label",
// "outsideDiameter", "wall"} in the diameter unit, or null), "material"
// ({"label", "code"} or null) and "load" ({"label"} or null).
void WriteRowFacts(JsonWriter& out, const CPipeRow& row, const CObjectInventory& inventory);

}  // namespace pipedb
