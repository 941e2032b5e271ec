// Point coordinates and bend geometry, resolved from the rows at save
// (src/geometry/). Each step makes its own record of walks: between the two,
// the positions above the highest one written are freed.
#include "geometry/point_geometry.h"
#include "translation/family_steps.h"

namespace tarvex {

void ResolvePointsAndBends(SaveContext&) {
  GeometryWalks walks(WalkOrderOfStore());
  ResolvePointsAndBendsOfRows(walks);
}

void CheckRowsForSave(SaveContext&) {
  GeometryWalks walks(WalkOrderOfStore());
  CheckRowsForSave(walks);
}

}  // namespace tarvex
