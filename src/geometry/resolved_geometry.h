#pragma once
// The geometry that a save would compute, without saving: for the picture
// of the model. The computation runs on a copy of the record store and the
// header blocks; the model in hand is not changed.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "geometry/vector3.h"

namespace tarvex {

struct ResolvedBend {
  // The bend-computed flag: false for a degenerate bend (coincident or
  // straight-through points, a tangent longer than its leg), whose points
  // below are then not all computed.
  bool computed = false;
  float radius = 0;
  Vec3 nearTangent{};
  Vec3 farTangent{};
  Vec3 centre{};
  bool hasMid = false;  // the bend has a mid point (an element sits "mid")
  Vec3 mid{};
};

// One RowIndexTable position.
struct ResolvedPosition {
  int position = 0;         // 1 .. row count
  bool isPointRow = false;  // a row that is a point (not a comment, not removed as empty)
  bool startsRun = false;   // a "From" row as the save reads it: no element ends at it
  std::string label;        // the row's label as stored (at most 7 characters)
  Vec3 point{};             // the resolved x, y, z
  bool isBend = false;
  ResolvedBend bend{};      // when isBend
  // The weight of the reducer in each of the row's three element-data
  // slots, as the save leaves it: none for a slot that holds no reducer, the
  // no-value marker for one the save could not weigh (a blank field).
  std::array<std::optional<float>, 3> reducerWeights{};
};

struct ResolvedGeometry {
  // Entry k is position k + 1, for every position 1 .. the row count that
  // the model in hand has (a row the save would remove as empty is kept as
  // a position that is no point row).
  std::vector<ResolvedPosition> positions;
};

// Runs the save's geometry (the resolution and bends after the rows are
// written, and the final check of the rows) on a copy of the process's
// record store and header blocks, and reads the result from it.
ResolvedGeometry ResolveGeometryOfCopy();

}  // namespace tarvex
