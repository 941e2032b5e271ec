// The save's last check of the rows, after everything else is written.
#include <cmath>
#include <cstring>

#include "geometry/point_coordinates.h"
#include "geometry/point_geometry.h"
#include "geometry/point_records.h"
#include "records/comment_record.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "text/blank_text.h"

namespace tarvex {
namespace rr = row_record;

namespace {

// A value that no resolved coordinate equals: a row remembered with it is
// always resolved anew.
constexpr float kForceResolution = 98765.43f;
// Changes of a point up to this (summed over x, y, z) need no resolution.
constexpr double kCoordinateChange = 0.0001;

bool SameBytes(Vec3 a, RecordView record) {
  Vec3 stored = PointOf(record);
  const float mine[3] = {static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(a.z)};
  const float theirs[3] = {static_cast<float>(stored.x), static_cast<float>(stored.y), static_cast<float>(stored.z)};
  return std::memcmp(mine, theirs, sizeof mine) == 0;
}

// Stores a point computed outside a walk; a walk that follows must then run.
void StorePoint(RecordView record, Vec3 point, GeometryWalks& walks) {
  if (SameBytes(point, record)) return;
  SetPoint(record, point);
  walks.Changed();
}

// The point's values from its texts, as the walk would give them from the
// point row before it. Answers whether the point moved enough to resolve
// the rows after it.
bool RecheckPoint(int position, RecordView record, GeometryWalks& walks) {
  Vec3 remembered = PointOf(record);
  Vec3 now = remembered;
  bool chained = ChainedEarlierRow(position, record) != 0;
  if (chained) {
    remembered = {kForceResolution, kForceResolution, kForceResolution};
  } else if (record.Type() == rr::kPointType || record.Type() == rr::kBendType) {
    int previous = PrevPointRow(position);
    bool relative = !IsFromRow(record) && previous != 0;
    StorePoint(record, PointFromTexts(record, relative, relative ? PointOf(RecordView(RecordAtRow(previous))) : Vec3{}),
               walks);
    now = PointOf(record);  // as stored, in floats
    if (record.Type() == rr::kPointType && record.Word(rr::kChainNext) != 0)
      remembered = {kForceResolution, kForceResolution, kForceResolution};
  }
  Vec3 change = now - remembered;
  return std::fabs(change.x) + std::fabs(change.y) + std::fabs(change.z) > kCoordinateChange;
}

bool HasBlankLabel(RecordView record) { return IsBlankText(record.Text(rr::kLabel, rr::kLabelLength).c_str()); }

bool IsEmptyRow(RecordView record) {
  if (record.Type() == comment_record::kType) return record.Byte(rr::kKind) == ' ';
  if (record.Type() != rr::kPointType || record.Byte(rr::kKind) != ' ' || !HasBlankLabel(record)) return false;
  for (int offset : rr::kCoords)
    if (!IsBlankText(record.Text(offset, rr::kCoordWidth).c_str())) return false;
  if (record.Word(rr::kFlags) & (row_flags::kNewDef | row_flags::kNewMaterial | row_flags::kNewLoad)) return false;
  for (int slot : rr::kElementSlots)
    if (record.Word(slot) != 0) return false;
  return true;
}

}  // namespace

void CheckRowsForSave(GeometryWalks& walks) {
  const int rows = RowCount();
  for (int q = 1; q <= rows; ++q) {
    SetCurrentRow(q);
    uint8_t* bytes = RecordAtRow(q);
    if (!bytes) continue;
    RecordView record(bytes);
    if (record.Type() != comment_record::kType) {
      bool resolve = true;
      if (IsCommentRow(record))
        StorePoint(record, Vec3{}, walks);
      else
        resolve = RecheckPoint(q, record, walks);
      if (resolve) ResolvePointCoordinates(walks);
    }
    if (IsEmptyRow(record)) {
      FreeRecord(RowIndexEntry(q));
      SetRowIndexEntry(q, 0);
      walks.Changed();
    }
  }
  int count = rows;
  while (count > 0 && RowIndexEntry(count) == 0) --count;
  StoreRowCount(count);
  // A weight left blank is computed even where no resolution reached its row.
  for (int q = 1; q <= count; ++q)
    if (IsPointRowAt(q)) ComputeReducerWeights(q, ReducerSelection::kBlank);
}

}  // namespace tarvex
