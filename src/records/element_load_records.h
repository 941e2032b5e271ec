#pragma once
// The kind-specific bytes of the records of masses, weights, forces and the
// dynamic excitations (spectrum, harmonic, time history), from byte 17 on.
// The bytes every element-data record shares (type, flag word, list links,
// owner, location at 12-15) are in element_data_record.h. A "number field"
// is a 9-byte text written by FormatNumberField at size 9. Shared by the
// element loads' reader and writer (translation/element_data/element_loads.cpp)
// and the tool's check; the prose is doc/element-data-records.md.
#include <array>
#include <cstdint>

#include "records/element_data_record.h"
#include "store/record_layout.h"
#include "store/record_links.h"

namespace tarvex {

namespace mass_record {
inline constexpr int8_t kType = 16;
inline constexpr int kMass = 47;      // number field
inline constexpr int kNameLink = 68;  // word
static_assert(element_data_record::KindBytesFilled({Unnamed(17, 46), {kMass, 9}, Unnamed(56, 67), {kNameLink, 2},
                                                    Unnamed(70, 79)}));
}  // namespace mass_record

namespace weight_record {
inline constexpr int8_t kType = 14;
inline constexpr int kWeight = 38;    // number field
inline constexpr int kNameLink = 68;  // word
static_assert(element_data_record::KindBytesFilled({Unnamed(17, 37), {kWeight, 9}, Unnamed(47, 67), {kNameLink, 2},
                                                    Unnamed(70, 79)}));
}  // namespace weight_record

namespace force_record {
inline constexpr int8_t kType = 15;
inline constexpr int kComponentCount = 6;
inline constexpr int kFirstComponent = 23;  // number fields at 23, 32, 41, 50, 59, 68
inline constexpr int kComponentWidth = 9;
inline constexpr int kNameLink = 78;  // word
constexpr int Component(int i) { return kFirstComponent + kComponentWidth * i; }
static_assert(element_data_record::KindBytesFilled({Unnamed(17, 22),
                                                    {kFirstComponent, kComponentCount * kComponentWidth},
                                                    Unnamed(77, 77), {kNameLink, 2}}));
}  // namespace force_record

namespace spectrum_record {
inline constexpr int8_t kType = 38;
inline constexpr int kNameCount = 3;
inline constexpr int kFirstName = 17;  // names at 17, 26, 35: 8 characters and a 0 byte each
inline constexpr int kNameStride = 9;
inline constexpr int kNameWidth = 8;
inline constexpr int kNameLink = 44;  // word
constexpr int Name(int i) { return kFirstName + kNameStride * i; }
static_assert(element_data_record::KindBytesFilled({{kFirstName, kNameCount * kNameStride}, {kNameLink, 2},
                                                    Unnamed(46, 79)}));
}  // namespace spectrum_record

namespace harmonic_record {
inline constexpr int8_t kType = record_type::kHarmonic;
inline constexpr int16_t kDisplacementBit = 2;  // in the flag word at bytes 2-3
inline constexpr int kAxis = 17;                // the axis letter and a NUL
inline constexpr int kAxisWidth = 2;
inline constexpr std::array<const char*, 3> kAxisLetters = {"X", "Y", "Z"};  // axis 0, 1, 2
inline constexpr int kAmplitudes = element_links::kHarmonicTables[0];  // word: record of the amplitudes
inline constexpr int kValues = element_links::kHarmonicTables[1];      // word: record of the values
inline constexpr int kNameLink = 24;    // word
// The amplitudes cross the record in the input unit system: lengths (unit
// type 2) with the displacement flag, forces (unit type 5) without it.
static_assert(element_data_record::KindBytesFilled({{kAxis, kAxisWidth}, Unnamed(19, 19), {kAmplitudes, 2},
                                                    {kValues, 2}, {kNameLink, 2}, Unnamed(26, 79)}));
}  // namespace harmonic_record

namespace history_record {
inline constexpr int8_t kType = 36;
inline constexpr int kValue = 47;  // number field, blank-allowed
inline constexpr int kHistoryName = 56;  // at most 8 characters, byte 64 stays 0
inline constexpr int kHistoryNameWidth = 8;
inline constexpr int kDirectionCode = 65;  // at most 2 characters, byte 67 stays 0
inline constexpr int kDirectionCodeWidth = 2;
inline constexpr int kNameLink = 68;  // word
static_assert(element_data_record::KindBytesFilled({Unnamed(17, 46), {kValue, 9}, {kHistoryName, kHistoryNameWidth + 1},
                                                    {kDirectionCode, kDirectionCodeWidth + 1}, {kNameLink, 2},
                                                    Unnamed(70, 79)}));
}  // namespace history_record

}  // namespace tarvex
