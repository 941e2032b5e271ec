#pragma once
// The rows table: the model as an engineer reads it, one entry per row
// position in row order, with each point resolved as the save resolves it
// (without saving), the length of pipe of the element that ends at the
// row, its section, material, load case and items, and totals of length,
// pipe weight and items. `pipedb rows` prints it; the Python package's
// Model.table() and the 3-D view's row panel take the same entries.
//
// The element of a row runs from where the previous element ended (the
// previous point, or the far tangent point of a bend computed there) to the
// row's point, or, at a computed bend, to its near tangent point and along
// the arc to its far tangent point: the lengths add up to the pipe's centre
// line. A "From" row starts a run and has no element.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/model_units.h"
#include "geometry/resolved_geometry.h"
#include "geometry/vector3.h"

class CObjectInventory;
class CPipeMaterial;

namespace pipedb {

struct TableRow {
  int position = 0;
  bool isComment = false;         // a comment line (its text in `comment`)
  std::string label;              // texts as the model holds them (8-bit)
  std::string kind;               // "From", "To", "Comment" (a comment line too), or a document's own
  std::array<std::string, 3> coords;
  std::optional<tarvex::Vec3> point;  // none for comments and rows the save removes as empty
  std::optional<double> length;       // none where no element ends
  std::string bend;                   // the bend's radius word ("Long"), empty for a straight element
  std::string definition;             // labels, empty for none
  std::optional<double> outsideDiameter, wall;
  std::string material;
  std::string load;
  std::vector<std::string> items;  // display names ("Valve", "Support-Spring")
  std::string comment;
};

// The pipe of one section and material: its length and weight.
struct SectionWeight {
  std::string definition;
  std::string material;
  std::optional<double> density;  // as the save weighs it, in the model's density unit
  double length = 0;
  std::optional<double> weight;  // none without a section or a material
};

struct RowsTotals {
  double length = 0;
  double weight = 0;  // of the elements whose weight is known
  std::vector<SectionWeight> weights;  // in the order of first use
  std::map<std::string, int> items;    // count by display name
};

struct RowsTable {
  ModelUnits units{0};
  std::vector<TableRow> rows;
  RowsTotals totals;
};

// The density, in lb/cu.inch, that the save weighs pipe of the material
// with (a reducer's weight): the pipe library's for a material of a library
// type, else its own; 0 when neither is known.
double DensityAsTheSaveWeighs(const CPipeMaterial& material);

// The table of the model in hand, from the inventory and the geometry the
// save would compute for it.
RowsTable BuildRowsTable(const CObjectInventory& inventory, const tarvex::ResolvedGeometry& geometry);

// The same with the save's geometry of the process's model
// (tarvex::ResolveGeometryOfCopy): the store as last opened or saved.
RowsTable RowsTableOfModelInHand(const CObjectInventory& inventory);

}  // namespace pipedb
