// The resolution walk: every point's x, y, z from its coordinate texts, then
// the bends and reducers from its first position on.
#include "geometry/point_coordinates.h"

#include <algorithm>
#include <vector>

#include "geometry/point_geometry.h"
#include "geometry/point_records.h"
#include "records/fitting_records.h"
#include "records/record_fields.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "store/store_counters.h"
#include "text/blank_text.h"
#include "text/left_justified.h"

namespace tarvex {
namespace rr = row_record;

namespace {

// Where a walk from the current row starts and what it resolves from.
struct WalkStart {
  int base = 0;   // the point the first visited row is relative to; 0 for none
  int start = 0;  // the first position visited
  int first = 0;  // where the bends and reducers are taken from
};

WalkStart StartFrom(int current) {
  WalkStart walk;
  int previous = PrevPointRow(current);
  walk.first = previous ? previous : current;
  if (previous) {
    walk.base = previous;
    walk.start = current;
  } else if (IsPointRowAt(current)) {
    walk.base = current;
    walk.start = current + 1;
  } else if (int next = NextPointRow(current)) {
    walk.base = next;
    walk.start = next + 1;
  } else {
    walk.start = RowCount() + 1;
  }
  return walk;
}

// A chain row's texts: its values for a run's first row or while coordinates
// are absolute, else the steps from the point before it.
void RewriteChainTexts(RecordView record, Vec3 point, Vec3 base) {
  Vec3 shown = IsFromRow(record) || CoordinatesAreAbsolute() ? point : point - base;
  const double value[3] = {shown.x, shown.y, shown.z};
  for (size_t n = 0; n < 3; ++n) {
    char text[rr::kCoordWidth + 8];
    FormatLeftJustifiedWithin(text, sizeof text, static_cast<float>(value[n]), rr::kCoordLength, 3);
    record.SetText(rr::kCoords[n], rr::kCoordWidth, text);
  }
}

void ResolveRow(int position, RecordView record, Vec3 base) {
  if (record.Type() == rr::kPointType) {
    if (int earlier = ChainedEarlierRow(position, record)) {
      Vec3 point = PointOf(RecordView(RecordAtRow(earlier)));
      SetPoint(record, point);
      RewriteChainTexts(record, point, base);
      return;
    }
    SetPoint(record, PointFromTexts(record, !IsFromRow(record), base));
  } else if (record.Type() == rr::kBendType) {
    SetPoint(record, PointFromTexts(record, true, base));
  }
}

}  // namespace

int ChainedEarlierRow(int position, RecordView record) {
  if (record.Type() != rr::kPointType) return 0;
  int earlier = record.Word(rr::kChainPrevious);
  if (earlier < 1 || earlier >= position || !IsPointRowAt(earlier)) return 0;
  int8_t type = RecordView(RecordAtRow(earlier)).Type();
  return type == rr::kPointType || type == rr::kBendType ? earlier : 0;
}

Vec3 PointFromTexts(RecordView record, bool relative, Vec3 base) {
  Vec3 point = CoordinateTextsOf(record);
  return relative && !CoordinatesAreAbsolute() ? point + base : point;
}

void ComputeReducerWeights(int position, ReducerSelection selection) {
  uint8_t* bytes = RecordAtRow(position);
  if (!bytes || RecordView(bytes).Type() != rr::kPointType) return;
  RecordView record(bytes);
  for (int slot : rr::kElementSlots) {
    uint8_t* reducer = LinkedRecordOfType(record, slot, reducer_record::kType);
    if (!reducer) continue;
    RecordView view(reducer);
    bool blank = IsBlankText(FieldText(view, reducer_record::kValue).text);
    bool recompute = selection == ReducerSelection::kBlankOrRecompute && view.Word(reducer_record::kRecompute) == 1;
    if (blank || recompute) ComputeReducerWeight(view, position);
  }
}

GeometryWalks::Order WalkOrderOfStore() {
  std::vector<bool> named(static_cast<size_t>(RecordCount()) + 1, false);
  auto nameOnce = [&named](int index) {
    if (index < 1 || index >= static_cast<int>(named.size())) return true;
    if (named[static_cast<size_t>(index)]) return false;
    named[static_cast<size_t>(index)] = true;
    return true;
  };
  for (int p = 1; p <= RowCount(); ++p) {
    uint8_t* bytes = RecordAtRow(p);
    if (!bytes) continue;
    RecordView record(bytes);
    bool once = nameOnce(RowIndexEntry(p));
    for (int slot : rr::kElementSlots) once = nameOnce(record.Word(slot)) && once;
    if (record.Type() == rr::kBendType)
      for (int word : row_links::kBendRecords) once = nameOnce(record.Word(word)) && once;
    if (!once) return GeometryWalks::Order::kEveryWalk;
  }
  return GeometryWalks::Order::kSkipRepeated;
}

void ResolvePointCoordinates(GeometryWalks& walks) {
  WalkStart walk = StartFrom(CurrentRow());
  if (walks.Covers(walk.first, walk.base)) return;
  const int rows = RowCount();
  int base = walk.base;
  for (int q = walk.start; q <= rows; ++q) {
    if (!IsPointRowAt(q)) continue;
    RecordView record(RecordAtRow(q));
    ResolveRow(q, record, PointOf(RecordView(RecordAtRow(base))));
    base = q;
  }
  for (int q = std::max(walk.first, 1); q <= rows; ++q)
    if (IsPointRowAt(q) && RecordView(RecordAtRow(q)).Type() == rr::kBendType) ComputeBendGeometry(q);
  for (int q = std::max(walk.first, 1); q <= rows; ++q)
    if (IsPointRowAt(q)) ComputeReducerWeights(q, ReducerSelection::kBlankOrRecompute);
  walks.Finished(walk.first, walk.base);
}

void ResolvePointsAndBendsOfRows(GeometryWalks& walks) {
  for (int p = 1; p <= RowCount(); ++p) {
    uint8_t* record = RecordAtRow(p);
    if (!record || RecordView(record).Type() != rr::kBendType) continue;
    SetCurrentRow(p);
    ResolvePointCoordinates(walks);
    // A walk computes only the bends of point rows: a bend record marked
    // as a comment (a damaged file) is computed here, as every bend is.
    if (IsPointRowAt(p) && walks.CoversBend(p)) continue;
    ComputeBendGeometry(p);
    walks.Changed();
  }
}

}  // namespace tarvex
