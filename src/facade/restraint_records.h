#pragma once
// The records of the element data that restrain a row: displacement (type
// 10), anchor (type 11), support (type 12) with its continuation record (type
// 18), and the displacement-table continuation records of the first two. The
// bytes common to every element-data record are in element_data_record.h.
#include <array>
#include <cstdint>

#include "facade/element_data_record.h"
#include "store/record_links.h"

namespace tarvex {

// Displacement record, type 10.
namespace displacement_record {
inline constexpr int8_t kType = 10;
inline constexpr int kNameLinkHigh = 17;  // the low byte is byte 1
// Continuation records of table columns 0, 1 and 2.
inline constexpr std::array<int, 3> kTableColumns = element_links::kDisplacementTables;
// Six fields holding "Rigid" (written, never read).
inline constexpr std::array<int, 6> kRigidFields = {24, 33, 42, 51, 60, 69};
}  // namespace displacement_record

// Anchor record, type 11: as type 10, with stiffnesses in place of "Rigid".
namespace anchor_record {
inline constexpr int8_t kType = 11;
inline constexpr int kNameLinkHigh = displacement_record::kNameLinkHigh;
inline constexpr std::array<int, 3> kTableColumns = displacement_record::kTableColumns;
inline constexpr int16_t kAnchorFlagBit = 2;  // bit 1 of the flag word
inline constexpr std::array<int, 3> kStiffness1 = {24, 33, 42};
inline constexpr std::array<int, 3> kStiffness2 = {51, 60, 69};
}  // namespace anchor_record

// Displacement-table continuation record (type 42), one per column: table row
// r at continuation_record::Field(r), blank-allowed.
inline constexpr int kDisplacementTableRows = 6;

// Support record, type 12 (its type list is shared with type 26).
namespace support_record {
inline constexpr int8_t kType = 12;
inline constexpr int16_t kLimitedFlagBit = 8;  // bit 3: kinds 10-12 with supportValue3 > 1.0e-6
inline constexpr int kKindCode = 17;
inline constexpr int kDirectionCode = 18;      // signed 8-bit: oneway or limit-stop code, else 4
inline constexpr int8_t kNoDirectionCode = 4;
inline constexpr int kSpace = 19;              // always ' '
inline constexpr int kStiffness = 21;          // stiffness text
inline constexpr int kValue1 = 30;
inline constexpr int kVector0 = 39;
inline constexpr std::array<int, 3> kDirection = {48, 57, 66};
inline constexpr int kLegacyNameLink = 75;
inline constexpr int kContinuation = element_links::kSupportContinuation;  // word
}  // namespace support_record

// Support continuation record, type 18 (present for every support of kind 1-12).
namespace support_continuation_record {
inline constexpr int8_t kType = 18;
inline constexpr int kValue3 = 4;
inline constexpr int kValue4 = 13;
inline constexpr int kValue5 = 22;
inline constexpr int kVector1 = 31;
inline constexpr int kVector2 = 40;
inline constexpr int kNameLink = 50;  // word
}  // namespace support_continuation_record

}  // namespace tarvex
