#pragma once
// Point coordinates, bend geometry and reducer weights, computed at save on
// the records of the rows in RowIndexTable order: every point's x, y, z from
// its coordinate texts, every bend's tangent points, centre, mid point and
// radius, the weight of reducers left blank, and the removal of empty rows.
// The objects in the inventory are not changed.
#include "store/record.h"

namespace tarvex {

// What a geometry step knows of the resolution walks it has run. A walk
// resolves every point from a base onward, then computes the bends and the
// reducers from its first position onward; it reads nothing that its own
// bend and reducer steps write. So once a walk has run, a later walk whose
// first position and base are not before the earlier one's rewrites the very
// same bytes, as long as nothing else changed the rows in between: such a
// walk is skipped. Whatever changes the rows outside a walk calls Changed().
class GeometryWalks {
 public:
  enum class Order {
    kSkipRepeated,  // skip the walks that would rewrite the same bytes
    kEveryWalk,     // run every walk (the reference that the skipping is checked against)
  };
  explicit GeometryWalks(Order order = Order::kSkipRepeated) : order_(order) {}

  bool Covers(int first, int base) const {
    return order_ == Order::kSkipRepeated && valid_ && first >= first_ && base >= base_;
  }
  void Finished(int first, int base) {
    valid_ = true;
    first_ = first;
    base_ = base;
  }
  // True when the last walk computed the bend at this position and nothing
  // changed since.
  bool CoversBend(int position) const { return order_ == Order::kSkipRepeated && valid_ && position >= first_; }
  void Changed() { valid_ = false; }

 private:
  Order order_;
  bool valid_ = false;
  int first_ = 0;
  int base_ = 0;
};

// kSkipRepeated, unless a record of the store is named twice by the rows
// (two positions, bends or element-data slots naming one record; only a
// damaged file has that): a walk may then overwrite what an earlier one
// read, and every walk runs.
GeometryWalks::Order WalkOrderOfStore();

// From the current row (RowIndexHeader word 6): every point row after the
// base takes its x, y, z from its texts (relative to the point before it
// while coordinates are not absolute) or, in a chain of rows that share a
// label, from the earlier row; then every bend and every reducer from the
// base on is computed.
void ResolvePointCoordinates(GeometryWalks& walks);

// The tangent points, centre, mid point and radius of the bend at a
// position (a type-2 row record); the bend-computed flag tells whether they
// were all found. Degenerate bends clear the flag and keep what was already
// written.
void ComputeBendGeometry(int position);

// The radius of the bend at a position, in the model's length unit: its
// radius word (a length, "long" or "short", the last two times the nominal
// size of the row's definition); 0.00001 where none can be found.
double BendRadius(int position);

// The weight of a reducer record of the row at a position, from the
// sections of this row and the next connected one, the length between them
// and the material's density; written into its value field. Nothing is
// written without both definitions, a material and a next connected row.
void ComputeReducerWeight(RecordView reducer, int position);

// The save's step after the rows are written: for each bend position, the
// resolution from it and its geometry.
void ResolvePointsAndBendsOfRows(GeometryWalks& walks);

// The save's last check of the rows: comment rows take (0, 0, 0); each
// point whose texts give other values than it holds is stored and resolved
// anew (rows of a label chain always are); empty rows are freed and the row
// count lowered past the trailing empty entries; and every reducer still
// blank gets its weight.
void CheckRowsForSave(GeometryWalks& walks);

}  // namespace tarvex
