#pragma once
// Why the save could not compute a bend: the sentence a finding gives.
#include <string>

#include "geometry/resolved_geometry.h"

namespace pipedb {

struct BendAt {
  const tarvex::ResolvedPosition* bend;  // the bend's row (isBend, not computed)
  bool from = false;                     // the bend's row starts a run
  const tarvex::ResolvedPosition* previous = nullptr;  // the point rows before and after it
  const tarvex::ResolvedPosition* next = nullptr;
  bool nextFrom = false;
  std::string lengthUnit;
};

// "it has no point row after it in its run", "its legs fold back on each
// other", "its tangent length of 0.750 feet does not fit the leg of 0.500
// feet before it", ...: the first of the save's conditions that fails.
std::string BendTrouble(const BendAt& at);

}  // namespace pipedb
