#pragma once
// What the picture of a model shows, in model space: the pipe runs as
// polylines (bends as arcs through their tangent points), a dot at each
// row's point, a symbol for each restraint, fitting and load on the rows,
// and the rows' labels. Restraints and loads stand at their row's point
// (on a bend, at the bend's middle); fittings at the middle of the element.
#include <string>
#include <vector>

#include "geometry/resolved_geometry.h"
#include "geometry/vector3.h"

class CObjectInventory;

namespace pipedb {

enum class SymbolKind { Anchor, Support, Spring, Displacement, Valve, Reducer, Flange, Marked };

struct PlotSymbol {
  SymbolKind kind;
  tarvex::Vec3 at;
  tarvex::Vec3 along;  // the pipe's direction there, for fittings drawn across it
  char mark = 0;       // the letter of a Marked symbol
};

struct PlotLabel {
  tarvex::Vec3 at;
  std::string text;  // UTF-8
};

struct PlotScene {
  std::vector<std::vector<tarvex::Vec3>> runs;
  std::vector<tarvex::Vec3> points;  // of the rows, on the pipe (a bend's at its middle)
  std::vector<PlotSymbol> symbols;
  std::vector<PlotLabel> labels;
  bool zUp = false;
  std::string lengthUnit;  // of the coordinates: "feet", "cm", "mm", ...
  std::string title;
};

// The scene of the model in hand: `geometry` as the save would resolve it,
// the rows' kinds and element data from the inventory.
PlotScene BuildPlotScene(const tarvex::ResolvedGeometry& geometry, const CObjectInventory& inventory);

}  // namespace pipedb
