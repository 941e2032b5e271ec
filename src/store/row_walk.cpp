// Walking the row positions: which positions hold point rows (not comments),
// and the nearest point row before or after a position.
#include <algorithm>

#include "store/header_layout.h"
#include "store/record_links.h"
#include "store/record_store.h"
#include "store/row_index.h"

namespace tarvex {
namespace {

// The kind letter of the row at a position, 0 when the position names no record.
char KindLetterAt(int position) {
  uint8_t* record = GetRecord(RowIndexEntry(position));
  return record ? static_cast<char>(RecordView(record).Byte(row_links::kKindLetter)) : 0;
}

}  // namespace

bool IsPointRowAt(int position) {
  uint8_t* record = GetRecord(RowIndexEntry(position));
  if (!record || RecordView(record).Type() == record_type::kUntyped) return false;
  char kind = KindLetterAt(position);
  return kind != 'C' && kind != 'c';
}

int PrevPointRow(int position) {
  for (int p = std::min(position - 1, kMaxRows); p >= 1; --p)
    if (IsPointRowAt(p)) return p;
  return 0;
}

int NextPointRow(int position) {
  for (int p = std::max(position + 1, 1); p <= RowCount(); ++p)
    if (IsPointRowAt(p)) return p;
  return 0;
}

int NextConnectedPointRow(int position) {
  int next = NextPointRow(position);
  char kind = KindLetterAt(next);
  return kind == 'F' || kind == 'f' ? 0 : next;
}

}  // namespace tarvex
