#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <string>

#include "config/cnf_file.h"
#include "config_sandbox.h"
#include "store/byte_order.h"
#include "store/header_defaults.h"
#include "tarvexpipedb/pipe_units.h"

namespace tarvex::testing {
namespace {

namespace mh = model_header;
using Options = CnfOptionValues;

// What a case looks at after its file was read, as text.
using Observer = std::string (*)(const ModelState&);

template <int Offset>
std::string DefaultWord(const ModelState& s) {
  return std::to_string(ReadWord(s.defaults.modelHeader.data() + Offset));
}

template <int Offset>
std::string DefaultByte(const ModelState& s) {
  return std::to_string(s.defaults.modelHeader[Offset]);
}

// A 9-byte number text: its characters up to the NUL, which must be at byte 8.
template <int Offset>
std::string DefaultNumberText(const ModelState& s) {
  const char* field = reinterpret_cast<const char*>(s.defaults.modelHeader.data() + Offset);
  if (field[8] != '\0') return "<no NUL at byte 8>";
  std::string text(field, 8);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

template <int Offset, int Width>
std::string DefaultText(const ModelState& s) {
  return std::string(reinterpret_cast<const char*>(s.defaults.modelHeader.data() + Offset), Width);
}

template <int32_t Options::*Member>
std::string Option(const ModelState& s) {
  return std::to_string(s.config.options.*Member);
}

template <float Options::*Member>
std::string FloatOption(const ModelState& s) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, s.config.options.*Member).ptr;
  return std::string(text, end);
}

// "unchanged" when neither the option values nor the defaults moved.
std::string Changes(const ModelState& s) {
  HeaderBlocks fresh;
  FillHeaderDefaults(fresh);
  Options freshOptions;
  bool same = std::memcmp(&freshOptions, &s.config.options, sizeof freshOptions) == 0 &&
              fresh.modelHeader == s.defaults.modelHeader && fresh.auxiliaryBlock == s.defaults.auxiliaryBlock;
  return same ? "unchanged" : "changed";
}

struct OptionCase {
  const char* name;
  const char* file;
  Observer observe;
  const char* expected;
};

class CnfOptionLines : public ConfigSandbox, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(CnfOptionLines, SetWhatTheyName) {
  const OptionCase& c = GetParam();
  WriteTextFile(WorkFolder() / "Ductora.cnf", c.file);
  ReadCnfFile((WorkFolder() / "Ductora.cnf").string(), State());
  EXPECT_EQ(c.observe(State()), c.expected) << "file:\n" << c.file;
}

constexpr Observer kPipingCode = DefaultWord<mh::kPipingCode>;
constexpr Observer kAmbient = DefaultNumberText<mh::kAmbientTemperature>;

const OptionCase kPipingCodeCases[] = {
    {"SpacesDashAndComment", "   -ansi8 ; the code in use\n", kPipingCode, "8"},
    {"Capitals", "-ANSI8\n", kPipingCode, "8"},
    {"Slash", "/ansi8\n", kPipingCode, "8"},
    {"CommentLine", "  ; -ansi8\n", kPipingCode, "3"},
    {"ExactKeywordTakesNoTail", "-ansi8x\n", kPipingCode, "3"},
    {"NoDash", "ansi8\n", kPipingCode, "3"},
    {"Ansi1", "-ansi1\n", kPipingCode, "1"},
    {"Ansi4", "-ansi4\n", kPipingCode, "4"},
    {"Class2Of1977", "-class2_1977\n", kPipingCode, "2"},
    {"Class3Of1977", "-class3_1977\n", kPipingCode, "5"},
    {"Class2Of1989", "-class2_1989\n", kPipingCode, "11"},
    {"Class3Of1989", "-CLASS3_1989\n", kPipingCode, "12"},
    {"BS806", "-bs806\n", kPipingCode, "9"},
    {"BSEN13480", "-BSEN13480\n", kPipingCode, "13"},
    {"LastOneWins", "-ansi1\n-ansi4\n", kPipingCode, "4"},
    {"TabEndsNoToken", "-ansi8\t\n", kPipingCode, "3"},
};
INSTANTIATE_TEST_SUITE_P(PipingCode, CnfOptionLines, ::testing::ValuesIn(kPipingCodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

const OptionCase kUnitCases[] = {
    {"MetricInput", "-umetric\n", DefaultWord<mh::kInputUnits>, "2"},
    {"MetricOutput", "-umetric\n", DefaultWord<mh::kOutputUnits>, "2"},
    {"SiBoth", "-USI\n", DefaultWord<mh::kOutputUnits>, "3"},
    {"EnglishAfterSi", "-usi\n-uenglish\n", DefaultWord<mh::kInputUnits>, "1"},
    {"UnitKeywordIsExact", "-umetrics\n", DefaultWord<mh::kInputUnits>, "1"},
    {"MetricAloneSetsAmbient21", "-umetric\n", kAmbient, "21"},
    {"SiAloneSetsAmbient21", "-usi\n", kAmbient, "21"},
    {"EnglishKeepsAmbient", "-uenglish\n", kAmbient, "70"},
    {"AmbientBeforeMetricStays", "-ambient20\n-umetric\n", kAmbient, "20"},
    {"AmbientAfterMetricWins", "-umetric\n-ambient20\n", kAmbient, "20"},
    {"MalformedAmbientDoesNotCount", "-ambient2x\n-umetric\n", kAmbient, "21"},
    {"MetricSmallLength", "-umetric\n", DefaultNumberText<mh::kGlobalLengthA>, "2.54"},
    {"SiSmallLength", "-usi\n", DefaultNumberText<mh::kGlobalLengthA>, "2.54"},
    {"EnglishSmallLength", "-uenglish\n", DefaultNumberText<mh::kGlobalLengthA>, ".100"},
};
INSTANTIATE_TEST_SUITE_P(Units, CnfOptionLines, ::testing::ValuesIn(kUnitCases),
                         [](const auto& info) { return std::string(info.param.name); });

const OptionCase kAmbientCases[] = {
    {"CopiedAsWritten", "-ambient+20.50\n", kAmbient, "+20.50"},
    {"Exponent", "-AMBIENT-1.5E+2\n", kAmbient, "-1.5E+2"},
    {"NoValue", "-ambient\n", kAmbient, "70"},
    {"TrailingLetter", "-ambient20x\n", kAmbient, "70"},
    {"DoesNotFitItsField", "-ambient123456789\n", kAmbient, "70"},
    {"FillsItsField", "-ambient12345678\n", kAmbient, "12345678"},
    {"MarksAmbientGiven", "-ambient20\n", Option<&Options::ambientGiven>, "1"},
};
INSTANTIATE_TEST_SUITE_P(Ambient, CnfOptionLines, ::testing::ValuesIn(kAmbientCases),
                         [](const auto& info) { return std::string(info.param.name); });

const OptionCase kAnalysisCases[] = {
    {"SpectrumSrss", "-CSRSS\n", DefaultByte<mh::kAnalysisByte850>, "0"},
    {"SpectrumDirect", "-cdirect\n", DefaultByte<mh::kAnalysisByte850>, "2"},
    {"SpectrumExact", "-CSRSSX\n", DefaultByte<mh::kAnalysisByte850>, "1"},
    {"DirectionSrss", "-SRSS\n", DefaultByte<mh::kAnalysisByte851>, "0"},
    {"DirectionSrssIsPrefix", "-srssanything\n", DefaultByte<mh::kAnalysisByte851>, "0"},
    {"DirectionAbsolute", "-SRSS\n-ABSOLUTE\n", DefaultByte<mh::kAnalysisByte851>, "3"},
    {"ModeSrss", "-MSRSS\n", DefaultByte<mh::kAnalysisByte936>, "0"},
    {"ModeAbsolute", "-MSRSS\n-MABSOLUTE\n", DefaultByte<mh::kAnalysisByte936>, "3"},
    {"ModeDirect", "-MSRSS\n-MDIRECT\n", DefaultByte<mh::kAnalysisByte936>, "2"},
    {"CoordAbsolute", "-CoordAbsolute\n", DefaultWord<mh::kCoordAbsolute>, "1"},
    {"ZUp", "/z_up\n", DefaultWord<mh::kZUp>, "1"},
};
INSTANTIATE_TEST_SUITE_P(Analysis, CnfOptionLines, ::testing::ValuesIn(kAnalysisCases),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr Observer kFFactor = DefaultNumberText<mh::kFFactor>;
constexpr Observer kEFactor = DefaultNumberText<mh::kEFactor>;
constexpr Observer kCcsfText = DefaultText<mh::kAnalysisText852, mh::kAnalysisText852Size>;

const OptionCase kFactorCases[] = {
    {"FFactorTwoDecimals", "-f_factor1.5\n", kFFactor, "1.50"},
    {"EFactorRounded", "-E_FACTOR123.456\n", kEFactor, "123.46"},
    {"EFactorFewerDecimalsWhenLarge", "-e_factor12345.678\n", kEFactor, "12345.68"},
    {"FFactorWholeWhenLarger", "-f_factor12345678\n", kFFactor, "12345678"},
    {"FFactorTooLargeForItsField", "-f_factor123456789\n", kFFactor, "1.0"},
    {"FFactorNegative", "-f_factor-2.5\n", kFFactor, "-2.50"},
    {"FFactorMalformed", "-f_factorx\n", kFFactor, "1.0"},
    {"CcsfText", "-CCSF15\n", kCcsfText, "15   "},
    {"CcsfSetsSpectrumCombination", "-CSRSS\n-ccsf15.4\n", DefaultByte<mh::kAnalysisByte850>, "1"},
    {"CcsfRounds", "-CCSF15.6\n", kCcsfText, "16   "},
    {"CcsfWithoutValueIsIgnored", "-CSRSS\n-CCSF\n", DefaultByte<mh::kAnalysisByte850>, "0"},
    {"CcsfTooLargeIsIgnored", "-CSRSS\n-CCSF123456\n", DefaultByte<mh::kAnalysisByte850>, "0"},
};
INSTANTIATE_TEST_SUITE_P(Factors, CnfOptionLines, ::testing::ValuesIn(kFactorCases),
                         [](const auto& info) { return std::string(info.param.name); });

const OptionCase kValueCases[] = {
    {"LinesPerPage", "-l_page60\n", Option<&Options::linesPerPage>, "60"},
    {"LinesPerPageSigned", "-l_page+60\n", Option<&Options::linesPerPage>, "60"},
    {"LinesPerPageNegative", "-l_page-5\n", Option<&Options::linesPerPage>, "-5"},
    {"LinesPerPageWithoutValue", "-l_page\n", Option<&Options::linesPerPage>, "76"},
    {"LinesPerPageMalformed", "-l_page6x\n", Option<&Options::linesPerPage>, "76"},
    {"LinesPerPageNotAFloat", "-l_page6.5\n", Option<&Options::linesPerPage>, "76"},
    {"LinesPerPageSaturates", "-l_page99999999999\n", Option<&Options::linesPerPage>, "2147483647"},
    {"LinesPerPageSignAlone", "-l_page-\n", Option<&Options::linesPerPage>, "76"},
    {"LineBegin", "-l_beg3\n", Option<&Options::lBeg>, "3"},
    {"LineAdvance", "-L_ADV4\n", Option<&Options::lAdv>, "4"},
    {"Backup", "-backup5\n", Option<&Options::backup>, "5"},
    {"MaxWarning", "-MaxWarning12\n", Option<&Options::maxWarning>, "12"},
    {"PrinterInRange", "-printer3\n", Option<&Options::printer>, "3"},
    {"PrinterOutOfRange", "-printer4\n", Option<&Options::printer>, "0"},
    {"FtdisInRange", "-ftdis3\n", Option<&Options::ftdis>, "3"},
    {"FtdisOutOfRange", "-ftdis4\n", Option<&Options::ftdis>, "0"},
    {"OccCombineMethodInRange", "-OccCombineMethod4\n", Option<&Options::occCombineMethod>, "4"},
    {"OccCombineMethodOutOfRange", "-OccCombineMethod0\n-OccCombineMethod5\n", Option<&Options::occCombineMethod>, "0"},
    {"MtotKeepsTheSmaller", "-mtot-3\n-mtot7\n", Option<&Options::mtot>, "-3"},
    {"FrpSif", "-FRP_SIF1.5\n", FloatOption<&Options::frpSif>, "1.5"},
    {"FrpTsifFractionOnly", "-frp_tsif.5\n", FloatOption<&Options::frpTsif>, "0.5"},
    {"FrpFsifMalformed", "-FRP_FSIF1,5\n", FloatOption<&Options::frpFsif>, "0"},
    {"OccGapTolExponent", "-OccGapTol2.5e-2\n", FloatOption<&Options::occGapTol>, "0.025"},
    {"FloatBeyondFloatRange", "-OccGapTol1e39\n", FloatOption<&Options::occGapTol>, "0"},
    {"MillToleranceInPercent", "-MillTol12.5\n", FloatOption<&Options::millTolerance>, "0.125"},
    {"MillToleranceGiven", "-MillTol12.5\n", Option<&Options::millToleranceGiven>, "1"},
    {"LoadTruncateCutsTowardZero", "-load_truncate-7.9\n", Option<&Options::loadTruncate>, "-7"},
    {"LoadTruncateBeyondIntegers", "-load_truncate1e10\n", Option<&Options::loadTruncate>, "0"},
    {"FontIsReadAndIgnored", "-font12\n", Changes, "unchanged"},
};
INSTANTIATE_TEST_SUITE_P(Values, CnfOptionLines, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

const OptionCase kSwitchCases[] = {
    {"BothEnd", "-BothEnd\n", Option<&Options::bothEnd>, "1"},
    {"BothEndIsPrefix", "-bothendXYZ\n", Option<&Options::bothEnd>, "1"},
    {"MavikPel", "-Mavik_Pel\n", Option<&Options::mavikPel>, "1"},
    {"SupportType", "-SupportType\n", Option<&Options::supportType>, "1"},
    {"ExpGapInd", "-ExpGapInd\n", Option<&Options::expGapInd>, "1"},
    {"RunCreep", "-RunCreep\n", Option<&Options::runCreep>, "1"},
    {"Platform", "-Platform\n", Option<&Options::platform>, "1"},
    {"IncludeLogo", "-IncludeLogo\n", Option<&Options::includeLogo>, "1"},
    {"IncludeLogoIsExact", "-IncludeLogos\n", Option<&Options::includeLogo>, "0"},
    {"PElongation", "-PElongation\n", Option<&Options::pElongation>, "1"},
    {"PThrust", "-PThrust\n", Option<&Options::pThrust>, "1"},
    {"AltStress", "-altstress\n", Option<&Options::altStress318>, "1"},
    {"BendSchedule", "-bendschedule\n", Option<&Options::bendSchedule>, "1"},
    {"ReportHtml", "-ReportHtml\n", Option<&Options::reportText>, "0"},
    {"BourdonLastWins", "-bourdon1\n-bourdon0\n", Option<&Options::bourdon>, "0"},
    {"HangerLong", "-HangerLong\n", Option<&Options::hangerLength>, "2"},
    {"SpecLoglog", "-SpecLoglog\n", Option<&Options::spectrumInterpolation>, "2"},
    {"SpecLinear", "-SpecLinear\n", Option<&Options::spectrumInterpolation>, "1"},
    {"HiPressureIsExact", "-HiPressures\n", Option<&Options::hiPressure>, "0"},
    {"Internal", "-internal\n", Option<&Options::internal>, "1"},
    {"OccGapInd", "-OccGapInd\n", Option<&Options::occGapInd>, "1"},
    {"Quorvel", "/quorvel\n", Option<&Options::quorvel>, "1"},
    {"ThickWall", "-ThickWall\n", Option<&Options::thickWall>, "1"},
    {"PrtStrCut", "-PrtStrCut\n", Option<&Options::prtStrCut>, "1"},
};
INSTANTIATE_TEST_SUITE_P(Switches, CnfOptionLines, ::testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

const OptionCase kIgnoredCases[] = {
    {"GroupWithoutKeywords", "-dxyz\n-wide\n-x\n-9\n", Changes, "unchanged"},
    {"UnknownKeywordOfAGroup", "-oxyz\n-rxyz\n", Changes, "unchanged"},
    {"DisplayModes", "-EGA\n-VGA\n-SVGA\n-HERC\n-CGA4\n-PGA\n-IBM8514\n", Changes, "unchanged"},
    {"DashAlone", "-\n/\n", Changes, "unchanged"},
    {"CommentsOnly", ";-ansi8\n   ;-BothEnd\n", Changes, "unchanged"},
};
INSTANTIATE_TEST_SUITE_P(Ignored, CnfOptionLines, ::testing::ValuesIn(kIgnoredCases),
                         [](const auto& info) { return std::string(info.param.name); });

class CnfFileReading : public ConfigSandbox {
 protected:
  CnfFileLines Read(const std::string& text) {
    WriteTextFile(WorkFolder() / "Ductora.cnf", text);
    return ReadCnfFile((WorkFolder() / "Ductora.cnf").string(), State());
  }
};

TEST_F(CnfFileReading, ZUpTurnsTheDefaultViewVectors) {
  Read("-Z_up\n");
  const float expected[] = {-0.70711f, 0.70711f, 0.0f, -0.40825f, -0.40825f, 0.8165f, 0.57735f, 0.57735f, 0.57735f};
  const uint8_t* vectors = State().defaults.auxiliaryBlock.data() + auxiliary_block::kViewVectors;
  for (int k = 0; k < 9; ++k) EXPECT_EQ(ReadFloat(vectors + 4 * k), expected[k]) << "vector float " << k;
  // The model in hand keeps its own view.
  EXPECT_EQ(ReadWord(State().header.modelHeader.data() + mh::kZUp), 0);
}

TEST_F(CnfFileReading, UnitOptionSelectsTheOutputTableInUse) {
  Read("-usi\n");
  EXPECT_EQ(State().outputUnits, CPipeGlobalUnits::GetSingleton().GetGlobalUnits(TarvexPipeDb::SI));
  EXPECT_EQ(State().inputUnits, nullptr);
  Read("-uenglish\n");
  EXPECT_EQ(State().outputUnits, CPipeGlobalUnits::GetSingleton().GetGlobalUnits(TarvexPipeDb::English));
}

TEST_F(CnfFileReading, FtlbsMakesEnglishMomentsFootPounds) {
  Read("-ftlbs\n");
  const UNITS* english = CPipeGlobalUnits::GetSingleton().GetGlobalUnits(TarvexPipeDb::English);
  EXPECT_STREQ(english->entries[6].label, "ft-lbs");
  EXPECT_EQ(english->entries[6].factor, 1.0f / 12.0f);
  EXPECT_STREQ(english->entries[7].label, "inch-lb");
  const UNITS* metric = CPipeGlobalUnits::GetSingleton().GetGlobalUnits(TarvexPipeDb::Metric);
  EXPECT_STREQ(metric->entries[6].label, "Kg-m");

  // What a host asks for: the moment label of a model with English output.
  CPipeUnits units;
  units.SetInputUnits(TarvexPipeDb::English);
  units.SetOutputUnits(TarvexPipeDb::English);
  char label[TARVEX_UNIT_LABEL_SIZE];
  int32_t length = 0;
  ASSERT_TRUE(units.GetUnitString(TarvexPipeDb::UnitMoment, false, label, length));
  EXPECT_STREQ(label, "ft-lbs");
  EXPECT_EQ(length, 6);
}

TEST_F(CnfFileReading, KeepsNonCommentLinesWithoutLineEnds) {
  CnfFileLines kept = Read("; heading\r\n  -ansi8 ; code\r\n\nCompany Name = Acme\n");
  EXPECT_EQ(kept.lines, (std::vector<std::string>{"  -ansi8 ; code", "", "Company Name = Acme"}));
}

TEST_F(CnfFileReading, LongLinesArriveInPiecesOf127AndEachPieceIsALine) {
  const std::string first(127, 'x');
  CnfFileLines kept = Read(first + "-ansi4\n");
  ASSERT_EQ(kept.lines.size(), 2u);
  EXPECT_EQ(kept.lines[0], first);
  EXPECT_EQ(kept.lines[1], "-ansi4");
  EXPECT_EQ(ReadWord(State().defaults.modelHeader.data() + mh::kPipingCode), 4);
}

TEST_F(CnfFileReading, KeepsAThousandLinesAndAppliesTheRest) {
  std::string text;
  for (int k = 0; k < 1000; ++k) text += "line " + std::to_string(k) + "\n";
  text += "-ansi8\n";
  CnfFileLines kept = Read(text);
  ASSERT_EQ(kept.lines.size(), 1000u);
  EXPECT_EQ(kept.lines.back(), "line 999");
  EXPECT_EQ(ReadWord(State().defaults.modelHeader.data() + mh::kPipingCode), 8);
}

struct CompanyCase {
  const char* name;
  const char* line;
  const char* expected;
};

class CnfCompanyName : public CnfFileReading, public ::testing::WithParamInterface<CompanyCase> {};

TEST_P(CnfCompanyName, IsTakenFromItsLine) {
  Read(std::string(GetParam().line) + "\n");
  EXPECT_EQ(State().config.companyName, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CnfCompanyName,
    ::testing::Values(CompanyCase{"TitleCase", "Company Name = Acme Piping", "Acme Piping"},
                      CompanyCase{"Capitals", "  COMPANY NAME =   Acme", "Acme"},
                      CompanyCase{"LowerCase", "company name =Acme ", "Acme "},
                      CompanyCase{"OtherCasingIsNoCompanyLine", "Company name = Acme", ""},
                      CompanyCase{"CommentedOut", "; Company Name = Acme", ""},
                      CompanyCase{"TextAfterTheFirstEquals", "a=b Company Name = Acme", "b Company Name = Acme"},
                      CompanyCase{"AtMost65Characters",
                                  "Company Name = "
                                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQR",
                                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789ABC"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CnfFileReading, CompanyLineIsNotAnOption) {
  Read("-ansi8 Company Name = Acme\n");
  EXPECT_EQ(State().config.companyName, "Acme");
  EXPECT_EQ(ReadWord(State().defaults.modelHeader.data() + mh::kPipingCode), 3);
}

TEST_F(CnfFileReading, EveryReadStartsFromResetOptionsButDefaultsStay) {
  Read("-BothEnd\n-l_page60\n-ansi8\nCompany Name = Acme\n");
  ASSERT_EQ(State().config.options.bothEnd, 1);
  CnfFileLines kept = ReadCnfFile((Root() / "absent.cnf").string(), State());
  EXPECT_TRUE(kept.lines.empty());
  EXPECT_EQ(State().config.options.bothEnd, 0);
  EXPECT_EQ(State().config.options.linesPerPage, 76);
  EXPECT_EQ(State().config.options.reportText, 1);
  EXPECT_EQ(State().config.companyName, "");
  // The defaults of new models keep what earlier files made of them.
  EXPECT_EQ(ReadWord(State().defaults.modelHeader.data() + mh::kPipingCode), 8);
  EXPECT_TRUE(ReadCnfFile("", State()).lines.empty());
}

}  // namespace
}  // namespace tarvex::testing
