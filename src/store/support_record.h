#pragma once
// The support record (type 12) and its continuation record (type 18), as
// far as the model-file upgrade of older supports touches them.
#include <cstdint>

#include "store/record_links.h"

namespace tarvex {

inline constexpr int kSupportFieldSize = 9;  // number and stiffness texts

namespace support_record {
inline constexpr int8_t kRecordType = record_type::kSupport;
inline constexpr int kKindCode = 17;      // byte
inline constexpr int kStiffness = 21;     // stiffness text: "Rigid", "Free" or a number
inline constexpr int kVector0 = 39;       // supportVector[0]
inline constexpr int kContinuation = element_links::kSupportContinuation;  // word: the type-18 record

// Record codes of the kinds (byte 17).
inline constexpr uint8_t kCodeRigid = 1;
inline constexpr uint8_t kCodeGuide = 6;
inline constexpr uint8_t kCodeLinestop = 7;
inline constexpr uint8_t kCodeInclined = 9;
}  // namespace support_record

namespace support_continuation_record {
inline constexpr int8_t kRecordType = 18;
inline constexpr int kVector1 = 31;  // supportVector[1]
inline constexpr int kVector2 = 40;  // supportVector[2]
}  // namespace support_continuation_record

}  // namespace tarvex
