#pragma once
// The material record (type 41, ')') with the continuation records of its
// tables, as named offsets. Shared by the materials' reader and writer
// (translation/piping/materials.cpp), the reducer weights of a save
// (geometry/reducer_weight.cpp) and the tool's check and warnings; the prose
// is doc/piping-records.md.
#include <array>
#include <cstdint>

#include "store/record_layout.h"
#include "store/record_links.h"

namespace tarvex {

namespace material_record {
inline constexpr int8_t kType = record_type::kMaterial;
// Bytes 4-7: the type-list links.
inline constexpr int kLabel = 8;                 // 3 characters and a NUL
inline constexpr int kLabelWidth = 4;
inline constexpr int kLabelLength = 3;
inline constexpr int kMaterialType = 12;         // 3 characters written, 4 read
inline constexpr int kMaterialTypeWidth = 4;
inline constexpr int kMaterialTypeLength = 3;
inline constexpr int kDensity = 16;              // number field
inline constexpr int kPoissonRatio = 25;         // number field
inline constexpr int kCode = 34;                 // 8 characters of text, or a number field
inline constexpr int kCodeWidth = 9;
inline constexpr int kCodeLength = 8;
inline constexpr int kZeroWord = 44;
inline constexpr int kTableRow0 = 46;            // words naming continuation records
inline constexpr int kTableRow1 = 48;
inline constexpr int kTableRow4 = 50;
inline constexpr int kTableA = 52;
inline constexpr int kTableB = 54;
inline constexpr int kValue156 = 56;             // number field
inline constexpr int kTableRow5 = 68;
inline constexpr int kTableRow6 = 70;
inline constexpr int kTableRow2 = 72;            // rows 2 and 3: both 0 when noUpperTables is set
inline constexpr int kTableRow3 = 74;
inline constexpr int kBinaryValue = 76;          // 32-bit float
inline constexpr int kNumberWidth = 9;
static_assert(FieldsFillRecord({{record_common::kType, 1}, Unnamed(1, 3), {record_common::kListPrev, 4},
                                {kLabel, kLabelWidth}, {kMaterialType, kMaterialTypeWidth}, {kDensity, kNumberWidth},
                                {kPoissonRatio, kNumberWidth}, {kCode, kCodeWidth}, Unnamed(43, 43), {kZeroWord, 2},
                                {kTableRow0, 2}, {kTableRow1, 2}, {kTableRow4, 2}, {kTableA, 2}, {kTableB, 2},
                                {kValue156, kNumberWidth}, Unnamed(65, 67), {kTableRow5, 2}, {kTableRow6, 2},
                                {kTableRow2, 2}, {kTableRow3, 2}, {kBinaryValue, 4}}));

// Which member a continuation record fills: tableA, tableB or a row of tables.
enum class Table { kA, kB, kRow };
struct TableLink {
  int word;
  Table table;
  int row;  // for Table::kRow
};
// In the order the reader visits them.
inline constexpr std::array<TableLink, 9> kReadOrder = {{
    {kTableA, Table::kA, 0},   {kTableB, Table::kB, 0},   {kTableRow0, Table::kRow, 0},
    {kTableRow1, Table::kRow, 1}, {kTableRow2, Table::kRow, 2}, {kTableRow3, Table::kRow, 3},
    {kTableRow4, Table::kRow, 4}, {kTableRow5, Table::kRow, 5}, {kTableRow6, Table::kRow, 6},
}};
// In the order the writer takes them; the upper rows only when noUpperTables is clear.
inline constexpr std::array<TableLink, 7> kWriteOrder = {{
    {kTableA, Table::kA, 0},      {kTableB, Table::kB, 0},      {kTableRow5, Table::kRow, 5},
    {kTableRow6, Table::kRow, 6}, {kTableRow0, Table::kRow, 0}, {kTableRow1, Table::kRow, 1},
    {kTableRow4, Table::kRow, 4},
}};
inline constexpr std::array<TableLink, 2> kUpperRows = {{
    {kTableRow2, Table::kRow, 2}, {kTableRow3, Table::kRow, 3},
}};
}  // namespace material_record

}  // namespace tarvex
