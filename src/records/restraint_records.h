#pragma once
// The records of the element data that restrain a row: displacement (type
// 10), anchor (type 11) and the displacement-table continuation records of
// both, from byte 17 on; the support's own layout is included from the
// store. The bytes common to every element-data record are in
// element_data_record.h. Shared by the restraints' reader and writer
// (translation/element_data/restraints.cpp), the analysis of the load cases
// and the tool's check; the prose is doc/element-data-records.md.
#include <array>
#include <cstdint>

#include "records/element_data_record.h"
#include "store/record.h"
#include "store/record_layout.h"
#include "store/record_links.h"
#include "store/support_record.h"

namespace tarvex {

// Displacement record, type 10.
namespace displacement_record {
inline constexpr int8_t kType = record_type::kDisplacement;
inline constexpr int kNameLinkHigh = 17;  // the low byte is byte 1
// Continuation records of table columns 0, 1 and 2.
inline constexpr std::array<int, 3> kTableColumns = element_links::kDisplacementTables;
// Six fields holding "Rigid" (written, never read).
inline constexpr std::array<int, 6> kRigidFields = {24, 33, 42, 51, 60, 69};
inline constexpr int kFieldWidth = 9;
static_assert(element_data_record::KindBytesFilled({{kNameLinkHigh, 1}, {kTableColumns[0], 6},
                                                    {kRigidFields[0], 6 * kFieldWidth}, Unnamed(78, 79)}));
static_assert(EndToEnd(kTableColumns, 2) && EndToEnd(kRigidFields, kFieldWidth));
}  // namespace displacement_record

// Anchor record, type 11: as type 10, with stiffnesses in place of "Rigid".
namespace anchor_record {
inline constexpr int8_t kType = record_type::kAnchor;
inline constexpr int kNameLinkHigh = displacement_record::kNameLinkHigh;
inline constexpr std::array<int, 3> kTableColumns = displacement_record::kTableColumns;
inline constexpr int16_t kAnchorFlagBit = 2;  // bit 1 of the flag word
inline constexpr std::array<int, 3> kStiffness1 = {24, 33, 42};
inline constexpr std::array<int, 3> kStiffness2 = {51, 60, 69};
// The stiffnesses take the displacement's six fields.
static_assert(kStiffness1[0] == displacement_record::kRigidFields[0] &&
              kStiffness2[0] == displacement_record::kRigidFields[3] &&
              EndToEnd(kStiffness1, displacement_record::kFieldWidth) &&
              EndToEnd(kStiffness2, displacement_record::kFieldWidth));
}  // namespace anchor_record

// Displacement-table continuation record (type 42), one per column: table row
// r at continuation_record::Field(r), blank-allowed.
inline constexpr int kDisplacementTableRows = 6;

// The support record (type 12) and its continuation record (type 18) are in
// store/support_record.h, which the model-file upgrade shares.

}  // namespace tarvex
