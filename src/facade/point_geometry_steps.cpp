// Point coordinates and bend geometry, resolved from the rows at save. Not
// translated yet: the points' and bends' records keep what they hold.
#include "facade/family_steps.h"

namespace tarvex {

void ResolvePointsAndBends(SaveContext&) {}

void CheckRowsForSave(SaveContext&) {}

}  // namespace tarvex
