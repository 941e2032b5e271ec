#pragma once
// The bend's centre record (type 4), named by bytes 72-73 of a type-2 row
// record. Shared by the centres' reader and writer
// (translation/piping/centres.cpp, rows.cpp), the bend geometry of a save
// (src/geometry/) and the tool's check; the prose is doc/piping-records.md.
#include <cstdint>

#include "store/record_layout.h"

namespace tarvex {

namespace centre_record {
inline constexpr int8_t kType = 4;
inline constexpr int kOwner = 2;             // word: the row record
inline constexpr int kRadiusWord = 6;        // the centre's label: 8 characters and a NUL
inline constexpr int kRadiusWordLength = 8;
// Copied from the same bytes of the row record before the radius word is
// written, so that a radius word of 8 characters runs over bytes 13 and 14.
inline constexpr int kRowCopyStart = 13;     // the three coordinate texts, bytes 13-39
inline constexpr int kRowCopyEnd = 52;       // and the three floats, bytes 40-51
// Written by the bend geometry at save over the middle of the copied texts.
inline constexpr int kRadius = 16;           // float
inline constexpr int kCentre = 20;           // three floats, bytes 20-31
// Byte 15 and bytes 32-51 keep what the copy from the row put there.
static_assert(FieldsFillRecord({{record_common::kType, 1}, Unnamed(1, 1), {kOwner, 2}, Unnamed(4, 5),
                                {kRadiusWord, kRadiusWordLength + 1}, {15, 1}, {kRadius, 4}, {kCentre, 12},
                                {32, kRowCopyEnd - 32}, Unnamed(kRowCopyEnd, 79)}));
}  // namespace centre_record

// The radius words that NormaliseRadiusWord gives for a first letter L or S.
inline constexpr const char* kLongRadius = "Long";
inline constexpr const char* kShortRadius = "Short";

}  // namespace tarvex
