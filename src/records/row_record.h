#pragma once
// The row record (type 1, a point; type 2, a point whose element is a bend)
// and the bend's auxiliary records (type 3), as named offsets. Shared by
// the rows' reader and writer (translation/piping/rows.cpp), the point
// geometry of a save (src/geometry/) and the tool's check and warnings; the
// prose is doc/piping-records.md.
//
// Bytes 68-75 mean different things by record type:
//
//   bytes   type 1 (point)                  type 2 (bend point)
//   68-69   kAnalysisWord1                  kBendNear: auxiliary record, code 1
//   70-71   kChainPrevious: same-label row  kBendFar: auxiliary record, code 3
//   72-73   kChainNext: same-label row      kBendCentre: the centre record (type 4)
//   74-75   part of kTail (cleared)         kBendMid: auxiliary record, code 2, or 0
//
// Every other byte means the same in both.
#include <array>
#include <cstdint>

#include "store/record_layout.h"
#include "store/record_links.h"

namespace tarvex {

namespace row_record {
inline constexpr int8_t kPointType = record_type::kPoint;     // 1
inline constexpr int8_t kBendType = record_type::kBendPoint;  // 2
inline constexpr int kType = 0;
inline constexpr int kId = 2;                       // word: the row's RowIndexTable position
inline constexpr int kKind = row_links::kKindLetter;  // 'F' From, ' ' To, 'C' Comment
inline constexpr int kLabel = 5;                    // 7 characters, NUL-padded
inline constexpr int kLabelWidth = 8;               // bytes 5-12; byte 12 is always NUL
inline constexpr int kLabelLength = 7;
inline constexpr int kTextStart = 4;                // bytes 4-39 (kind, label, coordinates) start as spaces
inline constexpr int kTextEnd = 40;
inline constexpr std::array<int, 3> kCoords = {13, 22, 31};  // 8 characters padded with spaces, then NUL
inline constexpr int kCoordWidth = 9;
inline constexpr int kCoordLength = 8;
inline constexpr std::array<int, 3> kValues = {40, 44, 48};  // resolved x, y, z as floats
inline constexpr int kDefinition = 52;              // word: the definition record
inline constexpr int kLoadCase = 54;                // word: the load-case record
inline constexpr int kMaterial = 56;                // word: the material record
inline constexpr int kReferencesEnd = 58;           // bytes 52-57 follow the previous point row
inline constexpr std::array<int, 3> kElementSlots = row_links::kElementSlots;  // 58, 60, 62
inline constexpr int kFlags = 64;                   // word, bits below
inline constexpr int kAnalysisWord2 = 66;           // word, carried through
inline constexpr int kAnalysisWord1 = 68;           // word, carried through (type 1)
// Type 2: the bend's records.
inline constexpr int kBendNear = 68;                // auxiliary record, position code 1
inline constexpr int kBendFar = 70;                 // auxiliary record, position code 3
inline constexpr int kBendCentre = 72;              // centre record (type 4)
inline constexpr int kBendMid = 74;                 // auxiliary record, position code 2, or 0
// Type 1: the chain of rows that share one label, by row id.
inline constexpr int kChainPrevious = 70;
inline constexpr int kChainNext = 72;
inline constexpr int kTail = 74;                    // bytes 74-79 are cleared on writing
inline constexpr int kTailWidth = 6;

// The bytes that both types share, 0 .. 67.
static_assert(FieldsCover(0, kAnalysisWord1,
                          {{kType, 1}, Unnamed(1, 1), {kId, 2}, {kKind, 1}, {kLabel, kLabelWidth},
                           {kCoords[0], kCoordWidth}, {kCoords[1], kCoordWidth}, {kCoords[2], kCoordWidth},
                           {kValues[0], 12}, {kDefinition, 2}, {kLoadCase, 2}, {kMaterial, 2},
                           {kElementSlots[0], 6}, {kFlags, 2}, {kAnalysisWord2, 2}}));
static_assert(kLabel == kKind + 1 && kCoords[0] == kLabel + kLabelWidth && kTextEnd == kValues[0]);
static_assert(EndToEnd(kCoords, kCoordWidth) && EndToEnd(kValues, 4) && EndToEnd(kElementSlots, 2));
// Type 1 from byte 68 on.
static_assert(FieldsCover(kAnalysisWord1, kRecordSize, {{kAnalysisWord1, 2}, {kChainPrevious, 2}, {kChainNext, 2},
                                                        {kTail, kTailWidth}}));
// Type 2 from byte 68 on.
static_assert(FieldsCover(kBendNear, kRecordSize, {{kBendNear, 2}, {kBendFar, 2}, {kBendCentre, 2}, {kBendMid, 2},
                                                   Unnamed(76, 79)}));
}  // namespace row_record

// Bits of the row record's flag word.
namespace row_flags {
inline constexpr int16_t kNewDef = 1;       // the definition is (re)stated at this row
inline constexpr int16_t kNewMaterial = 2;  // the material is (re)stated at this row
inline constexpr int16_t kNewLoad = 4;      // the load case is (re)stated at this row
inline constexpr int16_t kBendComputed = 32;    // the bend's tangent points and centre were computed at save
inline constexpr int16_t kClearedOnWrite = 64;  // bit 6
}  // namespace row_flags

// Kind letters of byte 4.
namespace row_kind {
inline constexpr char kFrom = 'F';
inline constexpr char kTo = ' ';
inline constexpr char kComment = 'C';
inline constexpr const char* kFromText = "From";
inline constexpr const char* kToText = "To";
inline constexpr const char* kCommentText = "Comment";
}  // namespace row_kind

// A bend's auxiliary record (type 3): its owner and the position code of the
// point it holds, which the bend geometry computes at save.
namespace bend_record {
inline constexpr int8_t kType = 3;
inline constexpr int kOwner = 2;          // word: the row record
inline constexpr int kPositionWord = 12;  // bits 3 to 5 hold the position code
inline constexpr int kPositionShift = 3;
inline constexpr int16_t kPositionMask = 0x38;
inline constexpr int kNearCode = 1;
inline constexpr int kMidCode = 2;
inline constexpr int kFarCode = 3;
inline constexpr int kPoint = 24;         // the point as three floats, bytes 24-35
static_assert(FieldsFillRecord({{record_common::kType, 1}, Unnamed(1, 1), {kOwner, 2}, Unnamed(4, 11),
                                {kPositionWord, 2}, Unnamed(14, 23), {kPoint, 12}, Unnamed(36, 79)}));
}  // namespace bend_record

}  // namespace tarvex
