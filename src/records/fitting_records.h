#pragma once
// The kind-specific bytes of the fitting records: reducers, cuts, tees,
// flanges, bellows, ball-and-slip joints, valves and stress intensification
// factors, from byte 17 on. The bytes every element-data record shares
// (type, list links, owner, location at 12-15) are in element_data_record.h.
// A "number field" is a 9-byte text written by FormatNumberField at size 9.
// Shared by the fittings' reader and writer
// (translation/element_data/fittings.cpp) and the geometry of a save
// (reducer weights, reducer points); the prose is
// doc/element-data-records.md.
#include <array>
#include <cstdint>

#include "records/element_data_record.h"
#include "store/record_layout.h"
#include "store/record_links.h"

namespace tarvex {

// How a flange or valve that follows no standard holds it in memory, and how
// its record stores it.
inline constexpr const char* kNonStandardText = "Non-Standard";
inline constexpr const char* kNonStandardStoredText = "Other";

namespace reducer_record {
inline constexpr int8_t kType = 23;
inline constexpr int kRecompute = 18;  // word: 1 asks for the weight to be computed at every save
inline constexpr int kValue = 32;      // number field: the weight; blank asks for it to be computed
inline constexpr int kNameLink = 64;   // word
static_assert(element_data_record::KindBytesFilled({Unnamed(17, 17), {kRecompute, 2}, Unnamed(20, 31), {kValue, 9},
                                                    Unnamed(41, 63), {kNameLink, 2}, Unnamed(66, 79)}));
}  // namespace reducer_record

namespace cut_record {
inline constexpr int8_t kType = 17;
inline constexpr int kValue = 56;     // number field
inline constexpr int kNameLink = 68;  // word
static_assert(element_data_record::KindBytesFilled({Unnamed(17, 55), {kValue, 9}, Unnamed(65, 67), {kNameLink, 2},
                                                    Unnamed(70, 79)}));
}  // namespace cut_record

namespace tee_record {
inline constexpr int8_t kType = 25;
inline constexpr int kTeeCode = 20;  // signed word: the low 16 bits of the code
// With this code the two fields hold the factors, with any other the values.
inline constexpr int32_t kFactorsCode = -1;
inline constexpr int kFirst = 30;     // number field: factors[0] or values[0]
inline constexpr int kSecond = 39;    // number field: factors[1] or values[1]
inline constexpr int kNameLink = 76;  // word
static_assert(element_data_record::KindBytesFilled({Unnamed(17, 19), {kTeeCode, 2}, Unnamed(22, 29), {kFirst, 9},
                                                    {kSecond, 9}, Unnamed(48, 75), {kNameLink, 2}, Unnamed(78, 79)}));
}  // namespace tee_record

namespace flange_record {
inline constexpr int8_t kType = 22;
inline constexpr int kFlangeCode = 18;  // signed word: the low 16 bits of the code
inline constexpr int kStandard = 26;    // at most 5 characters, NUL-terminated when shorter
inline constexpr int kStandardWidth = 5;
inline constexpr int kStoredNonStandardWidth = 6;  // "Other" and its NUL, bytes 26-31
inline constexpr int kValue1 = 32;                 // number field, blank-allowed
inline constexpr int kValue2 = 50;                 // number field, blank-allowed
inline constexpr int kValue3 = 60;                 // binary 32-bit float, not text
inline constexpr int kNameLink = 64;               // word
static_assert(element_data_record::KindBytesFilled({Unnamed(17, 17), {kFlangeCode, 2}, Unnamed(20, 25),
                                                    {kStandard, kStoredNonStandardWidth}, {kValue1, 9}, Unnamed(41, 49),
                                                    {kValue2, 9}, Unnamed(59, 59), {kValue3, 4}, {kNameLink, 2},
                                                    Unnamed(66, 79)}));
}  // namespace flange_record

namespace valve_record {
inline constexpr int8_t kType = 21;
inline constexpr int kStandard = 26;  // as the flange's
inline constexpr int kStandardWidth = flange_record::kStandardWidth;
inline constexpr int kStoredNonStandardWidth = flange_record::kStoredNonStandardWidth;
inline constexpr int kValue1 = 32;    // number field, blank-allowed
inline constexpr int kValue3 = 41;    // number field, blank-allowed
inline constexpr int kValue2 = 50;    // number field, blank-allowed
inline constexpr int kNameLink = 64;  // word
static_assert(element_data_record::KindBytesFilled({Unnamed(17, 25), {kStandard, kStoredNonStandardWidth}, {kValue1, 9},
                                                    {kValue3, 9}, {kValue2, 9}, Unnamed(59, 63), {kNameLink, 2},
                                                    Unnamed(66, 79)}));
}  // namespace valve_record

// The bellows and the ball joint store their first value as the "%8f" text
// (6 decimals) cut to 8 characters, unterminated when it has 8; the byte
// after it stays 0.
inline constexpr int kFixedPointTextWidth = 8;
inline constexpr int kFixedPointDecimals = 6;

namespace bellows_record {
inline constexpr int8_t kType = record_type::kBellows;
inline constexpr int kContinuation = element_links::kBellowsStiffness;  // word: the stiffness record
inline constexpr int kValue1 = 32;        // "%8f" text, bytes 32-39, blank-allowed
inline constexpr int kValue2 = 50;        // number field, blank-allowed
inline constexpr int kNameLink = 64;      // word
// Continuation field i (type 42, fields from byte 4) holds stiffness[kStiffnessOrder[i]].
inline constexpr std::array<int, 6> kStiffnessOrder = {0, 1, 3, 5, 2, 4};
// Value 1's text and the 0 byte after it take bytes 32-40.
static_assert(element_data_record::KindBytesFilled({Unnamed(17, 21), {kContinuation, 2}, Unnamed(24, 31),
                                                    {kValue1, kFixedPointTextWidth + 1}, Unnamed(41, 49), {kValue2, 9},
                                                    Unnamed(59, 63), {kNameLink, 2}, Unnamed(66, 79)}));
}  // namespace bellows_record

namespace ball_joint_record {
inline constexpr int8_t kType = 46;
inline constexpr int kValue = 32;         // "%8f" text, bytes 32-39, blank-allowed
inline constexpr int kNameLink = 64;      // word
inline constexpr int kContinuation = 22;  // never written; freed when a stored record has one
static_assert(element_data_record::KindBytesFilled({Unnamed(17, 21), {kContinuation, 2}, Unnamed(24, 31),
                                                    {kValue, kFixedPointTextWidth + 1}, Unnamed(41, 63), {kNameLink, 2},
                                                    Unnamed(66, 79)}));
}  // namespace ball_joint_record

namespace sif_record {
inline constexpr int8_t kType = 13;
inline constexpr int kFactorCount = 5;
inline constexpr int kFirstFactor = 20;  // number fields at 20, 29, 38, 47, 56
inline constexpr int kFactorWidth = 9;
inline constexpr int kBlankAllowedFactor = 2;  // only this factor reads a blank as no value
inline constexpr int kNameLink = 68;           // word
constexpr int Factor(int i) { return kFirstFactor + kFactorWidth * i; }
static_assert(element_data_record::KindBytesFilled({Unnamed(17, 19), {kFirstFactor, kFactorCount * kFactorWidth},
                                                    Unnamed(65, 67), {kNameLink, 2}, Unnamed(70, 79)}));
}  // namespace sif_record

}  // namespace tarvex
