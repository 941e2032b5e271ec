#pragma once
// The support record (type 12) and its continuation record (type 18): the
// one layout that the element-data translation
// (translation/element_data/restraints.cpp), the analysis update
// (support_analysis_update.cpp), the analysis of the load cases and the
// store's own upgrade of older supports (model_file_upgrades.cpp) share,
// which is why it lives in the store and not in src/records/. The bytes
// common to every element-data record (0-16) are in
// records/element_data_record.h; the prose is doc/element-data-records.md.
#include <array>
#include <cstdint>

#include "store/record.h"
#include "store/record_layout.h"
#include "store/record_links.h"

namespace tarvex {

inline constexpr int kSupportFieldSize = 9;  // number and stiffness texts

// Support record, type 12 (its type list is shared with type 26).
namespace support_record {
inline constexpr int8_t kType = record_type::kSupport;
inline constexpr int16_t kLimitedFlagBit = 8;  // bit 3: kinds 10-12 with supportValue3 > 1.0e-6
inline constexpr int kKindCode = 17;           // byte: the kind's record code
inline constexpr int kDirectionCode = 18;      // signed 8-bit: oneway or limit-stop code, else 4
inline constexpr int8_t kNoDirectionCode = 4;
inline constexpr int kSpace = 19;              // always ' '
inline constexpr int kStiffness = 21;          // stiffness text: "Rigid", "Free" or a number
inline constexpr int kValue1 = 30;
inline constexpr int kVector0 = 39;            // supportVector[0]
inline constexpr std::array<int, 3> kDirection = {48, 57, 66};
inline constexpr int kLegacyNameLink = 75;
inline constexpr int kContinuation = element_links::kSupportContinuation;  // word: the type-18 record
// Bytes 17-79; 0-16 are every element-data record's
// (records/element_data_record.h).
inline constexpr int kKindBytes = 17;
static_assert(FieldsCover(kKindBytes, kRecordSize,
                          {{kKindCode, 1}, {kDirectionCode, 1}, {kSpace, 1}, Unnamed(20, 20),
                           {kStiffness, kSupportFieldSize}, {kValue1, kSupportFieldSize}, {kVector0, kSupportFieldSize},
                           {kDirection[0], 3 * kSupportFieldSize}, {kLegacyNameLink, 1}, Unnamed(76, 77),
                           {kContinuation, 2}}));
static_assert(EndToEnd(kDirection, kSupportFieldSize));

// Record codes of the kinds (byte 17) that more than the kind table needs.
inline constexpr uint8_t kCodeRigid = 1;
inline constexpr uint8_t kCodeUndesigned = 4;  // the kind whose vector an analysis designs
inline constexpr uint8_t kCodeGuide = 6;
inline constexpr uint8_t kCodeLinestop = 7;
inline constexpr uint8_t kCodeInclined = 9;
}  // namespace support_record

// Support continuation record, type 18 (present for every support of kind 1-12).
namespace support_continuation_record {
inline constexpr int8_t kType = 18;
inline constexpr int kValue3 = 4;
inline constexpr int kValue4 = 13;
inline constexpr int kValue5 = 22;
inline constexpr int kVector1 = 31;   // supportVector[1]
inline constexpr int kVector2 = 40;   // supportVector[2]
inline constexpr int kNameLink = 50;  // word
static_assert(FieldsFillRecord({{record_common::kType, 1}, Unnamed(1, 3), {kValue3, kSupportFieldSize},
                                {kValue4, kSupportFieldSize}, {kValue5, kSupportFieldSize},
                                {kVector1, kSupportFieldSize}, {kVector2, kSupportFieldSize}, Unnamed(49, 49),
                                {kNameLink, 2}, Unnamed(52, 79)}));
}  // namespace support_continuation_record

}  // namespace tarvex
