#pragma once
// The network walked into the model's rows: a run starts at an open end as
// "From" and goes on from piece to piece; where more pieces meet (a tee's
// centre, an olet), the others start branch runs from the row there, which
// they name again. A bend becomes a row at its vertex. The end points of
// bends and tees are no rows where the straight piece beyond them goes on
// in line (the save finds the tangent points on the legs), so that a row
// stands where the stress model has a point: at run ends, joints of
// components, bend vertices, tee centres and supports (a support at a
// bend's tangent point goes on the bend's row, "Near" or "Far").
#include <string>
#include <vector>

#include "pcf/pcf_network.h"

namespace pipedb::pcf {

// A piece walked from ends[0] to ends[1] (forward) or back.
struct Walked {
  int piece = -1;
  bool forward = true;
  int From(const Network& network) const { return network.pieces[piece].ends[forward ? 0 : 1]; }
  int To(const Network& network) const { return network.pieces[piece].ends[forward ? 1 : 0]; }
  double BoreAtEnd(const Network& network) const { return network.pieces[piece].bores[forward ? 1 : 0]; }
  double BoreAtStart(const Network& network) const { return network.pieces[piece].bores[forward ? 0 : 1]; }
};

struct PlannedRow {
  int node = -1;       // the node of the row's point; -1 for a bend row
  int bend = -1;       // a bend row: the bend piece, whose vertex is the point
  bool from = false;   // the row starts a run
  bool repeated = false;  // the node has a row before this one (a branch's start, a loop's close)
  std::vector<Walked> element;  // the pieces walked since the previous row
  // A bend row: the supports at its near and far tangent points, where no
  // row of their own stands.
  std::vector<int> nearSupports, farSupports;
};

struct RunPlan {
  std::vector<PlannedRow> rows;
};

// The rows of the network. `sameRun(a, b)` tells whether two components may
// share one element (the same material); `tolerance` is in the file's
// coordinate unit.
RunPlan PlanRuns(const Network& network, const std::vector<std::string>& materialOfComponent, double tolerance);

}  // namespace pipedb::pcf
