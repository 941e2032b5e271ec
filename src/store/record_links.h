#pragma once
// The record links that the store itself follows: the words of each record
// family that name other records, and the ModelHeader words from which the
// load and analysis data hang. The rest of each layout belongs to its family
// (src/records/). Shared by the store's walks (type lists, release,
// unreachable records, packing) and the layouts that name the same words;
// the prose is doc/model-file.md.
#include <array>
#include <cstddef>

#include "store/header_layout.h"

namespace tarvex {

namespace record_type {
inline constexpr int kUntyped = 0;
inline constexpr int kPoint = 1;
inline constexpr int kBendPoint = 2;
inline constexpr int kDisplacement = 10;
inline constexpr int kAnchor = 11;
inline constexpr int kSupport = 12;
inline constexpr int kBellows = 24;
inline constexpr int kSupportSharedList = 26;  // shares the list of type 12
inline constexpr int kHarmonic = 37;
inline constexpr int kMaterial = 41;           // ')'
inline constexpr int kDefinition = 43;         // '+'
inline constexpr int kLoadCase = 44;           // ','
inline constexpr int kContinuation = 42;       // '*'
inline constexpr int kLoadCombination = 61;    // '='
inline constexpr int kScratch = 85;            // 'U': legacy name record
inline constexpr int kViewSettingsD = 100;     // 'd'
inline constexpr int kViewSettingsE = 101;     // 'e'
inline constexpr int kViewSettingsF = 102;     // 'f'
}  // namespace record_type

// Row records (types 1 and 2).
namespace row_links {
inline constexpr int kKindLetter = 4;  // 'F' starts a run, 'C' is a comment
inline constexpr std::array<int, 3> kElementSlots = {58, 60, 62};
// Type 2 only: the bend's auxiliary records and its centre record.
inline constexpr std::array<int, 4> kBendRecords = {68, 74, 70, 72};
}  // namespace row_links

// Element-data records: their continuation records, by type.
namespace element_links {
inline constexpr std::array<int, 3> kDisplacementTables = {18, 20, 22};  // types 10 and 11
inline constexpr int kBellowsStiffness = 22;                              // type 24
inline constexpr int kSupportContinuation = 78;                           // type 12
inline constexpr std::array<int, 2> kHarmonicTables = {20, 22};           // type 37
}  // namespace element_links

// Material records (type 41): continuation records that go with the record
// when it is replaced or released. The companion of a definition record
// (type 43) is named by its split index.
namespace material_links {
inline constexpr std::array<int, 7> kDependants = {46, 48, 50, 52, 54, 68, 70};
}  // namespace material_links

// The load-combination record (type 61): a count in byte 1 and, for each
// combination i, the head of its factor chain in the word at 12 + 6i.
namespace load_combination_links {
inline constexpr int kCount = 1;
inline constexpr int kMaxCount = 12;
inline constexpr int kFirstFactorChain = 12;
inline constexpr int kFactorChainStride = 6;
inline constexpr int kFactorChainLength = 4;
}  // namespace load_combination_links

// User spectrum records (type 63).
namespace spectrum_links {
inline constexpr int kNextSpectrum = 12;
inline constexpr int kFirstColumn = 14;
inline constexpr int kSecondColumn = 16;
}  // namespace spectrum_links

// Time-history records (type 62).
namespace history_links {
inline constexpr int kNextRecord = 2;     // next record of the same function
inline constexpr int kNextFunction = 4;   // in a function's first record
}  // namespace history_links

// Every word of the ModelHeader that names a record (the first record of
// each chain included): the roots of the load and analysis data.
namespace header_record_words {
inline constexpr std::array<int, 33> All() {
  namespace sh = settings_header;
  std::array<int, 33> words{};
  size_t n = 0;
  for (int k = 0; k < sh::kCaseCount; ++k) {
    words[n++] = sh::kSeismicCases[k];
    words[n++] = sh::kWindCases[k];
    words[n++] = sh::kResponseCases[k];
    words[n++] = sh::kResponseChainFirst + sh::kResponseChainStride * k;
    words[n++] = sh::kResponseChainSecond + sh::kResponseChainStride * k;
  }
  for (int word : {sh::kWindProfileFirst, sh::kWindProfileSecond, sh::kHistoryLoadValues, sh::kHistoryLoadFactors,
                   sh::kHistoryFunctions, sh::kHarmonicValues, sh::kHarmonicRealTable1, sh::kHarmonicRealTable2,
                   sh::kHarmonicIntegerTables, sh::kUserSpectra, sh::kPitchValues, sh::kPitchCases, 882, 884, 886,
                   888, 890, model_header::kLoadComboRecord})
    words[n++] = word;
  return words;
}
}  // namespace header_record_words

// Continuation records and the other simple chains link through bytes 2-3.
inline constexpr int kChainNext = 2;

}  // namespace tarvex
