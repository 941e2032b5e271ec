#pragma once
// The reference for the save's geometry: the literal order of its two
// steps, a resolution walk to the row count for every bend and at every row
// of the last check that asks for one, none of them skipped.
#include "geometry/point_geometry.h"
#include "geometry/point_records.h"
#include "store/row_index.h"

namespace tarvex::test {

inline void GeometryInLiteralOrder() {
  GeometryWalks walks(GeometryWalks::Order::kEveryWalk);
  for (int p = 1; p <= RowCount(); ++p) {
    uint8_t* record = RecordAtRow(p);
    if (!record || RecordView(record).Type() != row_record::kBendType) continue;
    SetCurrentRow(p);
    ResolvePointCoordinates(walks);
    ComputeBendGeometry(p);
  }
  GeometryWalks check(GeometryWalks::Order::kEveryWalk);
  CheckRowsForSave(check);
}

// The save's order (src/translation/point_geometry_steps.cpp).
inline void GeometryInSaveOrder() {
  GeometryWalks walks(WalkOrderOfStore());
  ResolvePointsAndBendsOfRows(walks);
  GeometryWalks check(WalkOrderOfStore());
  CheckRowsForSave(check);
}

}  // namespace tarvex::test
