#pragma once
// The row index: RowIndexTable entries 1 .. row count name the row and
// comment records in model order.
#include <cstddef>

#include "store/model_state.h"

namespace tarvex {

// The row count of the RowIndexHeader, clamped to 0 .. 9999.
int RowCount();
// The record index at a position, 0 for a position outside the table
// (inline: the row walks ask for it at every step).
inline int RowIndexEntry(int position) {
  if (position < 1 || position > kMaxRows) return 0;
  return State().header.rowIndexTable[static_cast<size_t>(position)];
}
// Enters a record index at a position; a position outside 1 .. 9999 is ignored.
void SetRowIndexEntry(int position, int index);
// Sets the row count of the RowIndexHeader, clamped to 0 .. 9999.
void StoreRowCount(int rows);
// The record that the RowIndexTable entry at `position` names; when there is
// none, a fresh one entered there, the row count raised to the position. 0
// for a position outside 1 .. 9999 or when the store can give no record.
int RecordAtPosition(int position);

}  // namespace tarvex
