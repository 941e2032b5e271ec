#include "geometry/resolved_geometry.h"

#include "geometry/point_geometry.h"
#include "geometry/point_records.h"
#include "records/centre_record.h"
#include "records/fitting_records.h"
#include "records/record_fields.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/store_copy.h"
#include "store/row_index.h"

namespace tarvex {
namespace rr = row_record;

namespace {

// The store of the model in hand as it was, put back when this ends: the
// save's geometry runs on the store itself in between.
class CopyInPlace {
 public:
  CopyInPlace() = default;
  ~CopyInPlace() { original_.PutBack(); }
  CopyInPlace(const CopyInPlace&) = delete;
  CopyInPlace& operator=(const CopyInPlace&) = delete;

 private:
  StoreCopy original_;
};

ResolvedBend BendAt(RecordView row) {
  ResolvedBend bend;
  bend.computed = HasRowFlag(row, row_flags::kBendComputed);
  if (uint8_t* centre = LinkedRecordOfType(row, rr::kBendCentre, centre_record::kType)) {
    bend.radius = RecordView(centre).Float(centre_record::kRadius);
    bend.centre = CentrePointOf(RecordView(centre));
  }
  if (uint8_t* nearTangent = LinkedRecordOfType(row, rr::kBendNear, bend_record::kType))
    bend.nearTangent = BendPointOf(RecordView(nearTangent));
  if (uint8_t* farTangent = LinkedRecordOfType(row, rr::kBendFar, bend_record::kType))
    bend.farTangent = BendPointOf(RecordView(farTangent));
  if (uint8_t* mid = LinkedRecordOfType(row, rr::kBendMid, bend_record::kType)) {
    bend.hasMid = true;
    bend.mid = BendPointOf(RecordView(mid));
  }
  return bend;
}

ResolvedPosition PositionAt(int position) {
  ResolvedPosition resolved;
  resolved.position = position;
  if (!IsPointRowAt(position)) return resolved;
  RecordView row(RecordAtRow(position));
  resolved.isPointRow = true;
  resolved.startsRun = IsFromRow(row);
  resolved.label = row.Text(rr::kLabel, rr::kLabelLength);
  resolved.point = PointOf(row);
  resolved.isBend = row.Type() == rr::kBendType;
  if (resolved.isBend) resolved.bend = BendAt(row);
  for (size_t slot = 0; slot < rr::kElementSlots.size(); ++slot)
    if (uint8_t* reducer = LinkedRecordOfType(row, rr::kElementSlots[slot], reducer_record::kType))
      resolved.reducerWeights[slot] = ReadBlankAllowedField(RecordView(reducer), reducer_record::kValue);
  return resolved;
}

}  // namespace

// Between its two geometry steps the save frees the positions above the
// highest row or comment it wrote; the copy keeps them, as they can only
// hold records that are neither (a damaged file).
ResolvedGeometry ResolveGeometryOfCopy() {
  const int rows = RowCount();
  CopyInPlace copy;
  GeometryWalks afterRowsWritten(WalkOrderOfStore());
  ResolvePointsAndBendsOfRows(afterRowsWritten);
  if (RowCount() > 0) {
    GeometryWalks lastCheck(WalkOrderOfStore());
    CheckRowsForSave(lastCheck);
  }
  ResolvedGeometry geometry;
  geometry.positions.reserve(static_cast<size_t>(rows));
  for (int position = 1; position <= rows; ++position) geometry.positions.push_back(PositionAt(position));
  return geometry;
}

}  // namespace tarvex
