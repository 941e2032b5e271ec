#pragma once
// The records of element data that every kind shares: the common bytes of an
// element-data record (0-16), the name records and the continuation
// records. Each kind's own bytes, 17-79, live in the layout header of its
// family (restraint_records.h, fitting_records.h, element_load_records.h,
// store/support_record.h), each kind's layout checked from byte
// kKindBytes on. Shared by the element-data translation
// (translation/element_data/), the geometry of a save and the tool's check;
// the prose is doc/element-data-records.md.
#include <cstdint>
#include <initializer_list>

#include "records/continuation_record.h"
#include "store/record_layout.h"
#include "store/record_links.h"

namespace tarvex {

// Bytes common to every element-data record (types 10-17, 21-25, 36-38, 46).
namespace element_data_record {
inline constexpr int kType = 0;
inline constexpr int kLegacyNameLink = 1;  // signed byte; types 10, 11: also the low byte of the name link
inline constexpr int kFlags = 2;           // word of kind-specific bits
inline constexpr int kListPrev = 4;        // word: previous record of the kind's type list
inline constexpr int kListNext = 6;        // word: next record of the kind's type list
inline constexpr int kOwner = 8;           // word: the row record that lists this item
inline constexpr int kLocation = 12;       // 4 characters, NUL-padded, unterminated when full
inline constexpr int kLocationWidth = 4;
inline constexpr int kLocationEnd = 16;    // always 0: it ends the location text
inline constexpr int kKindBytes = 17;      // where each kind's own bytes begin
static_assert(FieldsCover(0, kKindBytes, {{kType, 1}, {kLegacyNameLink, 1}, {kFlags, 2}, {kListPrev, 2},
                                          {kListNext, 2}, {kOwner, 2}, Unnamed(10, 11), {kLocation, kLocationWidth},
                                          {kLocationEnd, 1}}));
// True when a kind's fields, in order, cover bytes 17 .. 79 once each.
constexpr bool KindBytesFilled(std::initializer_list<RecordField> fields) {
  return FieldsCover(kKindBytes, kRecordSize, fields);
}
}  // namespace element_data_record

// Name record ('g'): an item's label, NUL-terminated.
namespace name_record {
inline constexpr int8_t kType = 103;
inline constexpr int kText = 2;
inline constexpr int kTextWidth = 32;  // 31 characters and the NUL at byte 33
static_assert(FieldsFillRecord({{record_common::kType, 1}, Unnamed(1, 1), {kText, kTextWidth}, Unnamed(34, 79)}));
}  // namespace name_record

// Legacy name record ('U'): read, never written; the pre-save sweep frees it.
// It is named by a single signed byte, so only records 1-127 can be.
namespace legacy_name_record {
inline constexpr int8_t kType = record_type::kScratch;
inline constexpr int kText = 2;
}  // namespace legacy_name_record

// How much of a name record's text becomes the label: 16 bytes cut to 15
// characters.
inline constexpr int kNameTextRead = 16;
static_assert(FieldsFillRecord({{record_common::kType, 1}, Unnamed(1, 1), {legacy_name_record::kText, kNameTextRead},
                                Unnamed(18, 79)}));

}  // namespace tarvex
