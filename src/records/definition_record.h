#pragma once
// The definition record (type 43, '+') and its companion record (type 45,
// '-'), as named offsets. Shared by the definitions' reader and writer
// (translation/piping/definitions.cpp), the bend geometry and reducer
// weights of a save (src/geometry/) and the tool's check and warnings; the
// prose is doc/piping-records.md.
#include <array>
#include <cstdint>

#include "store/record_layout.h"
#include "store/record_links.h"

namespace tarvex {

namespace definition_record {
inline constexpr int8_t kType = record_type::kDefinition;
// Bytes 1 and 79: the companion's split index (RecordView::GetSplitIndex).
inline constexpr int kFlags = 2;                 // word
inline constexpr int16_t kNamedSizeFlag = 2;     // bytes 12-20 hold a size name, not a number
// Bytes 4-7: the type-list links.
inline constexpr int kLabel = 8;                 // 3 characters and a NUL
inline constexpr int kLabelWidth = 4;
inline constexpr int kLabelLength = 3;
inline constexpr int kSize = 12;                 // number field, or a size name
inline constexpr int kSizeWidth = 9;
inline constexpr int kSizeNameLength = 7;
inline constexpr int kSchedule = 21;             // 3 characters and a NUL
inline constexpr int kScheduleWidth = 4;
inline constexpr int kScheduleLength = 3;
inline constexpr std::array<int, 6> kDefValues = {25, 34, 43, 52, 61, 70};  // number fields
inline constexpr int kValueWidth = 9;
static_assert(FieldsFillRecord({{record_common::kType, 1}, {record_common::kSplitHigh, 1}, {kFlags, 2},
                                {record_common::kListPrev, 4}, {kLabel, kLabelWidth}, {kSize, kSizeWidth},
                                {kSchedule, kScheduleWidth}, {kDefValues[0], 6 * kValueWidth},
                                {record_common::kSplitLow, 1}}));
static_assert(EndToEnd(kDefValues, kValueWidth));
}  // namespace definition_record

namespace companion_record {
inline constexpr int8_t kType = 45;
inline constexpr int kExtraText = 1;             // bytes 1-4: 2 characters written
inline constexpr int kExtraTextWidth = 4;
inline constexpr int kExtraTextLength = 2;
inline constexpr int kExtraTextRead = 15;        // the reader takes up to 15 characters
inline constexpr int kExtraValue = 5;            // number field
inline constexpr int kCompanionValue = 16;       // number field
inline constexpr int kValueWidth = 9;
static_assert(FieldsFillRecord({{record_common::kType, 1}, {kExtraText, kExtraTextWidth}, {kExtraValue, kValueWidth},
                                Unnamed(14, 15), {kCompanionValue, kValueWidth}, Unnamed(25, 79)}));
}  // namespace companion_record

}  // namespace tarvex
