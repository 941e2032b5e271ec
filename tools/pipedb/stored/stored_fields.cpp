#include "stored/stored_fields.h"

#include <cstring>

#include "common/output.h"
#include "store/byte_order.h"
#include "store/header_layout.h"

namespace pipedb {
namespace {

using namespace tarvex;
namespace mh = model_header;
namespace sh = settings_header;

constexpr HeaderField Text(const char* name, int offset, int width) { return {name, offset, FieldKind::Text, width}; }
constexpr HeaderField Word(const char* name, int offset) { return {name, offset, FieldKind::Word, 2}; }
constexpr HeaderField Byte(const char* name, int offset) { return {name, offset, FieldKind::Byte, 1}; }

constexpr int kListHead = mh::kListHeadAfterCount;

constexpr HeaderField kModelHeaderFields[] = {
    Text("versionText", mh::kVersionText, mh::kVersionTextSize),
    Text("modelName", mh::kModelName, mh::kModelNameSize),
    Text("projectText1", mh::kProjectText1, mh::kProjectTextSize),
    Text("projectText2", mh::kProjectText2, mh::kProjectTextSize),
    Text("projectText3", mh::kProjectText3, mh::kProjectTextSize),
    Text("projectText4", mh::kProjectText4, mh::kProjectTextSize),
    Text("projectText5", mh::kProjectText5, mh::kProjectTextSize),
    Text("projectText6", mh::kProjectText6, mh::kProjectTextSize),
    Text("projectCode1", mh::kProjectCode1, mh::kProjectCodeSize),
    Text("projectCode2", mh::kProjectCode2, mh::kProjectCodeSize),
    Word("pipingCode", mh::kPipingCode),
    Word("inputUnits", mh::kInputUnits),
    Word("outputUnits", mh::kOutputUnits),
    Word("markerFlag", mh::kMarkerFlag),
    Text("ambientTemperature", mh::kAmbientTemperature, mh::kNumberTextSize),
    Text("fFactor", mh::kFFactor, mh::kNumberTextSize),
    Text("eFactor", mh::kEFactor, mh::kNumberTextSize),
    Text("globalIntC", mh::kGlobalIntC, mh::kGlobalIntCSize),
    Text("globalLengthA", mh::kGlobalLengthA, mh::kNumberTextSize),
    Text("globalFloatD", mh::kGlobalFloatD, mh::kNumberTextSize),
    Text("globalIntA", mh::kGlobalIntA, mh::kNumberTextSize),
    Text("globalFloatA", mh::kGlobalFloatA, mh::kNumberTextSize),
    Text("globalIntB", mh::kGlobalIntB, mh::kNumberTextSize),
    Text("globalFloatC", mh::kGlobalFloatC, mh::kNumberTextSize),
    Text("globalFloatB", mh::kGlobalFloatB, mh::kNumberTextSize),
    Text("lastOpenedDate", mh::kLastOpenedDate, mh::kStampSize),
    Text("lastStampTime", mh::kLastStampTime, mh::kStampSize),
    Text("lastChangeDate", mh::kLastChangeDate, mh::kStampSize),
    Text("lastChangeTime", mh::kLastChangeTime, mh::kStampSize),
    Text("editingDays", mh::kEditingDays, mh::kStampSize),
    Text("editingTime", mh::kEditingTime, mh::kStampSize),
    Word("savedChangeCount", mh::kSavedChangeCount),
    Word("changeCount", mh::kChangeCount),
    Word("saveFlags", mh::kSaveFlags),
    Word("recordCount", mh::kRecordCount),
    Word("blockCount", mh::kBlockCount),
    Word("freeListHead", mh::kFreeListHead),
    Word("typeList41Count", mh::kListType41),
    Word("typeList41Head", mh::kListType41 + kListHead),
    Word("typeList44Count", mh::kListType44),
    Word("typeList44Head", mh::kListType44 + kListHead),
    Word("typeList43Count", mh::kListType43),
    Word("typeList43Head", mh::kListType43 + kListHead),
    Word("typeList12And26Count", mh::kListType12And26),
    Word("typeList12And26Head", mh::kListType12And26 + kListHead),
    Word("typeList11Count", mh::kListType11),
    Word("typeList11Head", mh::kListType11 + kListHead),
    Word("typeList13Count", mh::kListType13),
    Word("typeList13Head", mh::kListType13 + kListHead),
    Word("typeList14Count", mh::kListType14),
    Word("typeList14Head", mh::kListType14 + kListHead),
    Word("typeList16Count", mh::kListType16),
    Word("typeList16Head", mh::kListType16 + kListHead),
    Word("typeList17Count", mh::kListType17),
    Word("typeList17Head", mh::kListType17 + kListHead),
    Word("typeList15Count", mh::kListType15),
    Word("typeList15Head", mh::kListType15 + kListHead),
    Word("typeList21Count", mh::kListType21),
    Word("typeList21Head", mh::kListType21 + kListHead),
    Word("typeList22Count", mh::kListType22),
    Word("typeList22Head", mh::kListType22 + kListHead),
    Word("typeList23Count", mh::kListType23),
    Word("typeList23Head", mh::kListType23 + kListHead),
    Word("typeList24Count", mh::kListType24),
    Word("typeList24Head", mh::kListType24 + kListHead),
    Word("typeList25Count", mh::kListType25),
    Word("typeList25Head", mh::kListType25 + kListHead),
    Word("typeList36Count", mh::kListType36),
    Word("typeList36Head", mh::kListType36 + kListHead),
    Word("seismicCount", mh::kSeismicCaseCount),
    Word("windCount", mh::kWindCaseCount),
    Word("responseCount", mh::kResponseCaseCount),
    Word("loadComboRecord", mh::kLoadComboRecord),
    Word("seismicCase1", sh::kSeismicCases[0]),
    Word("seismicCase2", sh::kSeismicCases[1]),
    Word("seismicCase3", sh::kSeismicCases[2]),
    Word("windCase1", sh::kWindCases[0]),
    Word("windCase2", sh::kWindCases[1]),
    Word("windCase3", sh::kWindCases[2]),
    Word("windProfileFirst", sh::kWindProfileFirst),
    Word("windProfileSecond", sh::kWindProfileSecond),
    Word("windOption", sh::kWindOption),
    Word("responseCase1", sh::kResponseCases[0]),
    Word("responseCase2", sh::kResponseCases[1]),
    Word("responseCase3", sh::kResponseCases[2]),
    Word("responseSpectrum1First", sh::kResponseChainFirst),
    Word("responseSpectrum1Second", sh::kResponseChainSecond),
    Word("responseSpectrum2First", sh::kResponseChainFirst + sh::kResponseChainStride),
    Word("responseSpectrum2Second", sh::kResponseChainSecond + sh::kResponseChainStride),
    Word("responseSpectrum3First", sh::kResponseChainFirst + 2 * sh::kResponseChainStride),
    Word("responseSpectrum3Second", sh::kResponseChainSecond + 2 * sh::kResponseChainStride),
    Word("responseSpectrumKind1", sh::kResponseSpectrumKind),
    Word("responseSpectrumKind2", sh::kResponseSpectrumKind + 2),
    Word("responseSpectrumKind3", sh::kResponseSpectrumKind + 4),
    Word("responseSpectrumRef1", sh::kResponseSpectrumRef),
    Word("responseSpectrumRef2", sh::kResponseSpectrumRef + 2),
    Word("responseSpectrumRef3", sh::kResponseSpectrumRef + 4),
    Byte("analysisByte850", mh::kAnalysisByte850),
    Byte("analysisByte851", mh::kAnalysisByte851),
    Text("analysisText852", mh::kAnalysisText852, mh::kAnalysisText852Size),
    Word("historyLoadValues", sh::kHistoryLoadValues),
    Word("historyLoadFactors", sh::kHistoryLoadFactors),
    Word("historyFunctions", sh::kHistoryFunctions),
    Word("historyLoadPresent", mh::kTimeHistoryPresent),
    Word("harmonicValues", sh::kHarmonicValues),
    Word("harmonicRealTable1", sh::kHarmonicRealTable1),
    Word("harmonicRealTable2", sh::kHarmonicRealTable2),
    Word("harmonicPresent", mh::kHarmonicPresent),
    Word("typeList37Count", mh::kListType37),
    Word("typeList37Head", mh::kListType37 + kListHead),
    Word("harmonicIntegerTables", sh::kHarmonicIntegerTables),
    Text("globalText", mh::kGlobalText, mh::kGlobalTextSize),
    Word("coordAbsolute", mh::kCoordAbsolute),
    Word("zUp", mh::kZUp),
    Word("userSpectra", sh::kUserSpectra),
    Word("typeList38Count", mh::kListType38),
    Word("typeList38Head", mh::kListType38 + kListHead),
    Byte("analysisByte936", mh::kAnalysisByte936),
    Byte("elementUpgradeDone", mh::kElementUpgradeDone),
    Word("pitchValues", sh::kPitchValues),
    Word("pitchCases", sh::kPitchCases),
    Word("pitchCount", mh::kPitchCaseCount),
    Word("pitchFlag1", sh::kPitchFlag1),
    Word("pitchFlag2", sh::kPitchFlag2),
    Word("typeList10Count", mh::kListType10),
    Word("typeList10Head", mh::kListType10 + kListHead),
    Word("typeList46Count", mh::kListType46),
    Word("typeList46Head", mh::kListType46 + kListHead),
};

constexpr HeaderField kRowIndexHeaderFields[] = {
    Word("rowCount", row_index_header::kRowCount),
    Word("currentRow", row_index_header::kCurrentRow),
};

constexpr bool FitIn(std::span<const HeaderField> fields, int blockSize) {
  for (const HeaderField& field : fields)
    if (field.offset < 0 || field.offset + field.width > blockSize) return false;
  return true;
}
static_assert(FitIn(kModelHeaderFields, kModelHeaderSize));
static_assert(FitIn(kRowIndexHeaderFields, kRowIndexHeaderSize));

std::string FieldString(const uint8_t* block, const HeaderField& field) {
  const char* at = reinterpret_cast<const char*>(block + field.offset);
  return std::string(at, strnlen(at, static_cast<size_t>(field.width)));
}

int FieldNumber(const uint8_t* block, const HeaderField& field) {
  return field.kind == FieldKind::Word ? ReadWord(block + field.offset) : block[field.offset];
}

}  // namespace

std::span<const HeaderField> ModelHeaderFields() { return kModelHeaderFields; }
std::span<const HeaderField> RowIndexHeaderFields() { return kRowIndexHeaderFields; }

nlohmann::json FieldJson(const uint8_t* block, const HeaderField& field) {
  if (field.kind == FieldKind::Text) return Latin1ToUtf8(FieldString(block, field));
  return FieldNumber(block, field);
}

std::string FieldDisplay(const uint8_t* block, const HeaderField& field) {
  if (field.kind == FieldKind::Text) return Quoted(Latin1ToUtf8(FieldString(block, field)));
  return std::to_string(FieldNumber(block, field));
}

}  // namespace pipedb
