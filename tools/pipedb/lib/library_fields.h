#pragma once
// The fields of each kind of pipe-library record under the names the data
// file and `pipedb lib show` use: one table serves writing a record from
// data and showing a record as data, so the two never disagree.
#include <cstdint>
#include <span>
#include <string_view>

namespace pipedb {

enum class FieldForm {
  Text,         // NUL-terminated within its width
  Number,       // a number as text, 9 bytes
  Word,         // 16-bit signed number
  Orthotropic,  // the isotropy byte: true for 0, false for 1
};

struct LibraryField {
  const char* key;
  FieldForm form;
  int offset;             // of row 0 in a table
  int width;              // bytes
  bool extendedOnly = false;  // held only by the extended kind (10, 11)
};

// Rows of a table: row r of a column at offset + r * width.
struct LibraryTable {
  const char* key;
  int rows;
  std::span<const LibraryField> columns;
};

struct LibraryKind {
  const char* name;        // the "type" of a data-file entry
  int16_t plainKind;
  int16_t extendedKind;    // 0 when the kind has none
  std::span<const LibraryField> fields;
  const LibraryTable* table;  // null when the kind has none
};

std::span<const LibraryKind> LibraryKinds();
// The description of a record kind (plain or extended); null for the kinds
// the data file cannot describe.
const LibraryKind* LibraryKindOf(int16_t recordKind);
const LibraryKind* LibraryKindNamed(std::string_view name);

}  // namespace pipedb
