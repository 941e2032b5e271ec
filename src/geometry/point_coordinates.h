#pragma once
// The pieces of the resolution walk that the final check of the rows shares.
#include "geometry/vector3.h"
#include "store/record.h"

namespace tarvex {

// The position of the earlier row whose point a type-1 row of a label chain
// copies (word 70), or 0 when the row is in no chain. Only an earlier point
// row counts: a link to the row itself or a later one is damage.
int ChainedEarlierRow(int position, RecordView record);

// The point of a row's coordinate texts, added to `base` when `relative` and
// the coordinates are not absolute.
Vec3 PointFromTexts(RecordView record, bool relative, Vec3 base);

enum class ReducerSelection {
  kBlankOrRecompute,  // the walk's: a blank weight, or word 18 set to 1
  kBlank,             // the final check's: a weight still blank
};
// ComputeReducerWeight for the reducers of the type-1 row at a position.
void ComputeReducerWeights(int position, ReducerSelection selection);

}  // namespace tarvex
