#pragma once
// The support record (type 12) and its continuation record (type 18): the
// one layout that the element-data translation, the analysis update and the
// model-file upgrade of older supports share.
#include <array>
#include <cstdint>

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
}  // namespace support_continuation_record

}  // namespace tarvex
