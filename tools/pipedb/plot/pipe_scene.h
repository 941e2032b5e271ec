#pragma once
// The model as both pictures show it (the SVG of `pipedb plot` and the 3-D
// page of `pipedb view`), in model space: each row's point; the element
// that ends at it, a straight run or a straight run and the arc of a bend,
// with the outside diameter of the row's section; and each row's items on
// that element, by the format's rule: a row is a point and the element that
// ends at it, and its items belong to that element.
//
// Where an item stands: a restraint or load at the row's point, on a bend
// at the point its location names ("Near" the near tangent, "Mid" the arc's
// middle, "Far" the far tangent; "Mid" on a straight element its middle); a
// valve on the element's straight part, ending at the row's point (a bend's
// near tangent); a reducer at the change of section, the element's end,
// narrowing from the row's section to the next row's; the other fittings at
// the row's point. A row that starts a run ("From") ends no element: its
// items stand at its point.
#include <string>
#include <vector>

#include "geometry/resolved_geometry.h"
#include "geometry/vector3.h"
#include "plot/item_kinds.h"

class CObjectInventory;

namespace pipedb {

struct ScenePoint {
  int position = 0;    // the row's position in the model
  std::string label;   // UTF-8
  tarvex::Vec3 at{};   // the resolved point
  tarvex::Vec3 onPipe{};  // where the point shows on the pipe: a bend's arc middle
  int element = -1;    // the element that ends here; -1 for a row that starts a run
};

struct SceneElement {
  int from = 0, to = 0;       // indexes of its end points in PipeScene::points
  tarvex::Vec3 start{};       // where the pipe starts: the previous point, or the far tangent of a bend there
  tarvex::Vec3 straightEnd{}; // where its straight part ends: the row's point, or the bend's near tangent
  bool bend = false;          // a computed bend follows the straight part
  tarvex::ResolvedBend arc{};
  double outsideDiameter = 0; // of the row's section, in model length units; 0 without one
  tarvex::Vec3 End() const { return bend ? arc.farTangent : straightEnd; }
};

// Where a direction drawn with an item comes from.
enum class DirectionSource {
  None,    // no direction: the item restrains or loads every way, or none is given
  Member,  // the item's own members (a support's direction, a force's components)
  Kind,    // its kind's: a hanger holds up, a guide across the pipe, a line stop along it
};

struct SceneItem {
  ItemKind kind = ItemKind::Support;
  std::string label;         // UTF-8
  int point = 0;             // index of its row in PipeScene::points
  int element = -1;          // the element it belongs to; -1 at a row that starts a run
  tarvex::Vec3 at{};         // where it stands on the pipe; a valve or reducer ends here
  tarvex::Vec3 along{};      // the pipe's direction there (unit), zero where there is no pipe
  tarvex::Vec3 direction{};  // unit, or zero
  DirectionSource directionSource = DirectionSource::None;
  double length = 0;         // a valve's or reducer's length along the pipe, ending at `at`
  double startDiameter = 0;  // a reducer's: the row's section ...
  double endDiameter = 0;    // ... and the next row's, at `at`
};

struct PipeScene {
  std::vector<ScenePoint> points;  // in row order
  std::vector<SceneElement> elements;
  std::vector<SceneItem> items;
  bool zUp = false;           // the model's z axis is up (else its y axis)
  std::string title;          // the project's first text
  std::string unitSystem;     // "English", "metric", "SI", "custom"
  std::string lengthUnit;     // of the coordinates: "feet", "cm", "mm", ...
  std::string diameterUnit;   // of the sections: "inch", "cm", "mm", ...
  double lengthPerDiameterUnit = 1;  // model length units in one diameter unit (1/12 for inch and feet)
  // Point rows whose resolved point is not a finite number (a damaged
  // file): they are left out, and the run goes on at the next point.
  int rowsNotDrawn = 0;
};

// The scene of the model in hand: `geometry` as the save would resolve it,
// the rows, sections and element data from the inventory.
PipeScene BuildPipeScene(const tarvex::ResolvedGeometry& geometry, const CObjectInventory& inventory);

// The kinds a legend of the scene lists, in their order: each item's, and
// an imposed displacement where an anchor imposes one.
std::vector<ItemKind> LegendKinds(const PipeScene& scene);

// The point at `t` (0 to 1) of a bend's arc from its near to its far tangent.
tarvex::Vec3 ArcPoint(const tarvex::ResolvedBend& bend, double t);

// The model's up axis: y, or z when the globals say so.
tarvex::Vec3 UpAxis(bool zUp);

}  // namespace pipedb
