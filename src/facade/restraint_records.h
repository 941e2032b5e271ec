#pragma once
// The records of the element data that restrain a row: displacement (type
// 10), anchor (type 11) and the displacement-table continuation records of
// both; the support's own layout is included from the store. The
// bytes common to every element-data record are in element_data_record.h.
#include <array>
#include <cstdint>

#include "facade/element_data_record.h"
#include "store/record_links.h"
#include "store/record.h"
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
}  // namespace displacement_record

// Anchor record, type 11: as type 10, with stiffnesses in place of "Rigid".
namespace anchor_record {
inline constexpr int8_t kType = record_type::kAnchor;
inline constexpr int kNameLinkHigh = displacement_record::kNameLinkHigh;
inline constexpr std::array<int, 3> kTableColumns = displacement_record::kTableColumns;
inline constexpr int16_t kAnchorFlagBit = 2;  // bit 1 of the flag word
inline constexpr std::array<int, 3> kStiffness1 = {24, 33, 42};
inline constexpr std::array<int, 3> kStiffness2 = {51, 60, 69};
}  // namespace anchor_record

// Displacement-table continuation record (type 42), one per column: table row
// r at continuation_record::Field(r), blank-allowed.
inline constexpr int kDisplacementTableRows = 6;

// The support record (type 12) and its continuation record (type 18) are in
// store/support_record.h, which the model-file upgrade shares.

// What each support kind keeps in its records beside the fields every kind
// writes. `limitValues` is how many of supportValue3, 4, 5 are read back;
// kinds 10-12 write all three.
struct SupportKindFields {
  int32_t kind;
  uint8_t code;  // record byte 17
  bool stiffness;
  bool direction;
  bool value1;
  bool vector;  // supportVector [0] in the record, [1] and [2] in the continuation
  int limitValues;
};
// The fields of a support kind 1 to 12; null for any other kind, which is
// saved as a bare record (no values, no label).
const SupportKindFields* SupportKindOf(int32_t kind);

// The support's vector: [0] from the support record, [1] and [2] from its
// continuation record when the record names one; without it they keep the
// values they have.
void ReadSupportVector(RecordView support, std::array<float, 3>& vector);

}  // namespace tarvex
