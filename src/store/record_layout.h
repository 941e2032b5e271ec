#pragma once
// How a layout header shows that it accounts for every byte of its record:
// it lists the record's fields in byte order, the bytes it gives no name as
// fields of their own (Unnamed), and a static_assert checks that they lie
// end to end over the 80 bytes. A field that moves or grows then fails to
// compile instead of overlapping its neighbour.
#include <array>
#include <cstddef>
#include <initializer_list>

#include "store/record.h"

namespace tarvex {

// One field of a record: where it starts and how many bytes it holds.
struct RecordField {
  int offset;
  int width;
};

// Bytes `first` to `last` that the layout names no field for: neither its
// reader nor its writer gives them a meaning.
constexpr RecordField Unnamed(int first, int last) { return {first, last - first + 1}; }

// True when the fields, in the order given, start at byte `from`, each where
// the one before it ends, and the last ends just before byte `to`.
constexpr bool FieldsCover(int from, int to, std::initializer_list<RecordField> fields) {
  int at = from;
  for (const RecordField& field : fields) {
    if (field.offset != at || field.width <= 0) return false;
    at += field.width;
  }
  return at == to;
}

// True when the offsets lie `width` bytes apart, each field ending where the
// next begins: a run of equal fields that a layout lists as one.
template <size_t N>
constexpr bool EndToEnd(const std::array<int, N>& offsets, int width) {
  for (size_t i = 1; i < N; ++i)
    if (offsets[i] != offsets[i - 1] + width) return false;
  return true;
}

// True when the fields, in order, cover the record's bytes 0 .. 79 once each.
constexpr bool FieldsFillRecord(std::initializer_list<RecordField> fields) {
  return FieldsCover(0, kRecordSize, fields);
}

}  // namespace tarvex
