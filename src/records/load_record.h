#pragma once
// The load record (type 44, ','): one load case's label and its first three
// temperatures and pressures as number texts, in the load list (the type list
// of type 44). The worksheet of the model database holds the full values.
// Shared by the load cases' reader and writer
// (translation/piping/load_cases.cpp), the analysis of the load cases
// (translation/load_combinations/load_case_analysis.cpp) and the tool's
// check and warnings; the prose is doc/load-cases.md.
#include <array>
#include <cstdint>

#include "store/record.h"
#include "store/record_layout.h"
#include "store/record_links.h"

namespace tarvex {

namespace load_record {
inline constexpr int8_t kType = record_type::kLoadCase;     // 44
inline constexpr int kPrevious = record_common::kListPrev;  // word: previous record of the load list
inline constexpr int kNext = record_common::kListNext;      // word: next record, 0 ends the list
inline constexpr int kLabel = record_common::kListName;     // at most 3 characters, NUL-terminated
inline constexpr int kLabelWidth = 4;                       // bytes 8-11
inline constexpr int kLabelLength = 3;
inline constexpr std::array<int, 3> kTemperatures = {12, 21, 30};  // T1..T3
inline constexpr std::array<int, 3> kPressures = {39, 48, 57};     // P1..P3
inline constexpr int kNumberWidth = 9;  // at most 8 characters and a NUL; "0" for zero
}  // namespace load_record

// Bytes 66-79 stay zero.
static_assert(FieldsFillRecord({{record_common::kType, 1}, Unnamed(1, 3), {load_record::kPrevious, 2},
                                {load_record::kNext, 2}, {load_record::kLabel, load_record::kLabelWidth},
                                {load_record::kTemperatures[0], 3 * load_record::kNumberWidth},
                                {load_record::kPressures[0], 3 * load_record::kNumberWidth}, Unnamed(66, 79)}));
static_assert(EndToEnd(load_record::kTemperatures, load_record::kNumberWidth) &&
              EndToEnd(load_record::kPressures, load_record::kNumberWidth));

}  // namespace tarvex
