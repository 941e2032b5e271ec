#pragma once
// The four header blocks that precede the records in a model file, as named
// offsets. Shared by the model file's reader and writer
// (model_file_reader.cpp, model_file_writer.cpp), the translation to
// objects and the tool's stored view; the prose is doc/model-file.md.
#include <cstdint>

namespace tarvex {

inline constexpr int kModelHeaderSize = 960;
inline constexpr int kRowIndexHeaderSize = 54;
inline constexpr int kRowIndexEntries = 10000;  // 16-bit record indexes
inline constexpr int kMaxRows = 9999;
inline constexpr int kAuxiliaryBlockSize = 478;

namespace model_header {
inline constexpr int kVersionText = 0;      // text 9 in 10 bytes
inline constexpr int kVersionTextSize = 10;
inline constexpr int kModelName = 10;       // text 8 in 9 bytes: base name of the file
inline constexpr int kModelNameSize = 9;
inline constexpr int kProjectText1 = 19;    // text 40 in 41 bytes each
inline constexpr int kProjectText2 = 60;
inline constexpr int kProjectText3 = 101;
inline constexpr int kProjectText4 = 142;
inline constexpr int kProjectText5 = 183;
inline constexpr int kProjectText6 = 224;
inline constexpr int kProjectTextSize = 41;
inline constexpr int kProjectCode1 = 265;   // text 20 in 21 bytes each
inline constexpr int kProjectCode2 = 286;
inline constexpr int kProjectCodeSize = 21;
inline constexpr int kPipingCode = 308;     // word
inline constexpr int kInputUnits = 310;     // word, 1 to 4
inline constexpr int kOutputUnits = 312;    // word, 1 to 4
inline constexpr int kMarkerFlag = 324;     // word: 132 set, 80 clear
inline constexpr int kAmbientTemperature = 326;  // number text, 9 bytes
inline constexpr int kFFactor = 335;             // number text
inline constexpr int kEFactor = 344;             // number text
inline constexpr int kGlobalIntC = 392;          // integer text, 7 bytes
inline constexpr int kGlobalIntCSize = 7;
inline constexpr int kGlobalLengthA = 399;       // number text
inline constexpr int kGlobalFloatD = 408;        // number text
inline constexpr int kGlobalIntA = 426;          // integer text
inline constexpr int kGlobalFloatA = 435;        // number text
inline constexpr int kGlobalIntB = 444;          // integer text
inline constexpr int kGlobalFloatC = 453;        // number text
inline constexpr int kGlobalFloatB = 471;        // number text
inline constexpr int kNumberTextSize = 9;
inline constexpr int kLastOpenedDate = 517;      // DateStamp, 12 bytes
inline constexpr int kLastStampTime = 529;       // TimeStamp: editing-time base
inline constexpr int kLastChangeDate = 541;      // DateStamp
inline constexpr int kLastChangeTime = 553;      // TimeStamp
inline constexpr int kEditingDays = 565;         // "00/%2d/00"
inline constexpr int kEditingTime = 577;         // elapsed-time text
inline constexpr int kStampSize = 12;
inline constexpr int kSavedChangeCount = 590;    // word
inline constexpr int kChangeCount = 592;         // word
inline constexpr int kSaveFlags = 604;           // word: bit value 1 set by every save
inline constexpr int kRecordCount = 606;         // word
inline constexpr int kBlockCount = 608;          // word
inline constexpr int kFreeListHead = 612;        // word

// Type lists: a count word and, directly after it, a head word.
inline constexpr int kListType41 = 614;
inline constexpr int kListType44 = 618;
inline constexpr int kListType43 = 622;
inline constexpr int kListType12And26 = 626;
inline constexpr int kListType11 = 630;
inline constexpr int kListType13 = 634;
inline constexpr int kListType14 = 638;
inline constexpr int kListType16 = 642;
inline constexpr int kListType17 = 646;
inline constexpr int kListType15 = 650;
inline constexpr int kListType21 = 654;
inline constexpr int kListType22 = 658;
inline constexpr int kListType23 = 662;
inline constexpr int kListType24 = 666;
inline constexpr int kListType25 = 670;
inline constexpr int kListType36 = 674;
inline constexpr int kListType37 = 910;
inline constexpr int kListType38 = 932;
inline constexpr int kListType10 = 952;
inline constexpr int kListType46 = 956;
inline constexpr int kListHeadAfterCount = 2;  // the head word follows its count word

inline constexpr int kLoadSettings = 678;        // words 678 .. 688 (load cases, combinations)
inline constexpr int kLoadComboRecord = 690;     // word: the type-61 combination record
// The load-case counts that the load combinations are built from. The first
// three and the three present flags are found by analysing the rows' load
// cases and element data; the others are left by the dynamic settings.
inline constexpr int kThermalCaseCount = 678;       // most temperatures in use in one point's load case
inline constexpr int kPressureCaseCount = 680;      // most pressures in use in one point's load case
inline constexpr int kDisplacementCaseCount = 682;  // 0 .. 3
inline constexpr int kSeismicCaseCount = 684;       // 0 .. 3
inline constexpr int kWindCaseCount = 686;          // 0 .. 3
inline constexpr int kResponseCaseCount = 688;      // 0 .. 3
inline constexpr int kTimeHistoryPresent = 898;     // 0 / 1
inline constexpr int kHarmonicPresent = 908;        // 0 / 1
inline constexpr int kPitchCaseCount = 944;         // 0 .. 4
inline constexpr int kForcesPresent = 950;          // 0 / 1
inline constexpr int kLoadData = 692;            // words 692 .. 708
inline constexpr int kDynamicData = 818;         // words 818 .. 848
inline constexpr int kAnalysisByte850 = 850;
inline constexpr int kAnalysisByte851 = 851;
inline constexpr int kAnalysisText852 = 852;     // 5 bytes
inline constexpr int kAnalysisText852Size = 5;
inline constexpr int kDynamicSettings = 882;     // words 882 .. 908
inline constexpr int kGlobalText = 916;          // text 9 in 10 bytes
inline constexpr int kGlobalTextSize = 10;
inline constexpr int kCoordAbsolute = 926;       // word, 0 or 1
inline constexpr int kZUp = 928;                 // word, 0 or 1
inline constexpr int kAnalysisByte936 = 936;
inline constexpr int kElementUpgradeDone = 937;  // byte: 1 once element records were upgraded
inline constexpr int kSettings944 = 944;         // words 944 .. 950
}  // namespace model_header

// The ModelHeader words of the user tables and the dynamic load settings:
// the records they name and the settings held in the words themselves. The
// load-case counts and flags that they leave for the load combinations are
// named with the other counts in model_header.
namespace settings_header {
inline constexpr int kCaseCount = 3;                  // seismic, wind and response cases each
inline constexpr int kSeismicCases[kCaseCount] = {692, 694, 696};
inline constexpr int kWindCases[kCaseCount] = {698, 700, 702};
inline constexpr int kWindProfileFirst = 704;         // chain heads of the profile's two columns
inline constexpr int kWindProfileSecond = 706;
inline constexpr int kWindOption = 708;               // the option itself
inline constexpr int kResponseCases[kCaseCount] = {818, 820, 822};
inline constexpr int kResponseChainFirst = 824;       // + 4m: first-column chain of case m
inline constexpr int kResponseChainSecond = 826;      // + 4m: second-column chain of case m
inline constexpr int kResponseChainStride = 4;
inline constexpr int kResponseSpectrumKind = 836;     // + 2m
inline constexpr int kResponseSpectrumRef = 842;      // + 2m
inline constexpr int kResponseValue = 852;            // number text of width 6 (bytes 852-857)
inline constexpr int kResponseValueWidth = 6;
inline constexpr int kHistoryLoadValues = 892;
inline constexpr int kHistoryLoadFactors = 894;
inline constexpr int kHistoryFunctions = 896;         // first record of the first function
inline constexpr int kHarmonicValues = 900;
inline constexpr int kHarmonicRealTable1 = 904;
inline constexpr int kHarmonicRealTable2 = 906;
inline constexpr int kHarmonicIntegerTables = 914;    // integerTable1; its next record integerTable2
inline constexpr int kUserSpectra = 930;              // first user spectrum record
inline constexpr int kPitchValues = 940;
inline constexpr int kPitchCases = 942;
inline constexpr int kPitchFlag1 = 946;
inline constexpr int kPitchFlag2 = 948;
}  // namespace settings_header

namespace row_index_header {
inline constexpr int kRowCount = 0;    // word: used RowIndexTable entries
inline constexpr int kCurrentRow = 6;  // word: the row last worked on
}  // namespace row_index_header

namespace auxiliary_block {
inline constexpr int kWord0 = 0;           // kept by the save reset
inline constexpr int kViewVectors = 88;    // nine floats: the default view directions
inline constexpr int kViewVectorCount = 9;
inline constexpr int kFloat414 = 414;      // kept by the save reset; 0 reads as 100
inline constexpr float kFloat414WhenZero = 100.0f;
}  // namespace auxiliary_block

}  // namespace tarvex
