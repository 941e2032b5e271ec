/*
 * Applies one option token by walking a fixed table of rules. A rule joins a keyword and its way
 * of matching to the kind of value expected and to an action, and ApplyCnfOption runs the action
 * of the first rule that matches. Actions write to the process-wide option values, to the default
 * header and auxiliary block that new models start from, or to the global unit tables. Tokens act
 * one after another on the same state, so a later one can overwrite an earlier one, and the unit
 * options depend on whether an ambient temperature came before them.
 */
#include "config/cnf_options.h"

#include <array>
#include <cstring>
#include <optional>

#include "config/cnf_option_value.h"
#include "store/byte_order.h"
#include "tarvexpipedb/pipe_units.h"
#include "text/ascii.h"
#include "text/left_justified.h"

namespace tarvex {
namespace {

namespace mh = model_header;
using Options = CnfOptionValues;

// An exact keyword must be the whole token after its dash, so "-ansi8x" is unknown. A prefix
// keyword may be followed by more text, which is its value, or is disregarded when the rule takes
// none: "-modalx" still sets modal.
enum class Match { kExact, kPrefix };
enum class ValueKind { kNone, kInteger, kFloat };

// Only the number that the rule's kind asks for is filled in; the other stays 0. The text is a
// view into the token, so an action must copy what it wants to keep.
struct OptionValue {
  std::string_view text;  // as written after the keyword
  int32_t integer = 0;
  float real = 0;
};

using OptionAction = void (*)(ModelState&, const OptionValue&);

// One row of the table. The action is a plain function pointer, which lets the whole table be a
// compile-time constant; whatever varies between similar options is therefore a template argument
// of the action.
struct OptionRule {
  std::string_view keyword;
  Match match;
  ValueKind kind;
  OptionAction apply;
};

// The header that new models start from, not the header of the model in hand.
uint8_t* DefaultHeader(ModelState& s) { return s.defaults.modelHeader.data(); }

// A number text of the header: the text left-aligned in its 8 characters and
// a NUL. Texts that do not fit are not written, so a field never spills.
bool PutNumberText(ModelState& s, int offset, std::string_view text) {
  // The field size counts the closing NUL, so the text itself may use one character less.
  constexpr std::size_t kWidth = mh::kNumberTextSize - 1;
  if (text.size() > kWidth) return false;
  uint8_t* field = DefaultHeader(s) + offset;
  // Blanking the field first removes what a longer earlier text left behind: "21" written over
  // "70.25" gives "21" and six spaces, not "21.25".
  std::memset(field, ' ', kWidth);
  std::memcpy(field, text.data(), text.size());
  field[kWidth] = 0;
  return true;
}

// The actions, small and generic so that the table below reads like the
// list of options it implements.

void Ignore(ModelState&, const OptionValue&) {}

// The member and the value are fixed at compile time, so each use in the table becomes a function
// of its own with the common action signature. The value read from the token plays no part.
template <int32_t Options::*Member, int32_t Value>
void SetOption(ModelState& s, const OptionValue&) {
  s.config.options.*Member = Value;
}

template <int32_t Options::*Member>
void StoreInteger(ModelState& s, const OptionValue& v) {
  s.config.options.*Member = v.integer;
}

// Values outside [Low, High] are ignored.
template <int32_t Options::*Member, int32_t Low, int32_t High>
void StoreIntegerIn(ModelState& s, const OptionValue& v) {
  if (v.integer >= Low && v.integer <= High) s.config.options.*Member = v.integer;
}

template <float Options::*Member>
void StoreFloat(ModelState& s, const OptionValue& v) {
  s.config.options.*Member = v.real;
}

// All piping code options write the same header word, so the last one in the file decides.
template <int16_t Code>
void SetPipingCode(ModelState& s, const OptionValue&) {
  WriteWord(DefaultHeader(s) + mh::kPipingCode, Code);
}

template <int Offset, uint8_t Value>
void SetDefaultByte(ModelState& s, const OptionValue&) {
  DefaultHeader(s)[Offset] = Value;
}

template <int Offset>
void SetDefaultFlag(ModelState& s, const OptionValue&) {
  WriteWord(DefaultHeader(s) + Offset, 1);
}

// The f and e factors: left-justified in 8 characters with at most 2
// decimals; a value whose text would be longer is ignored.
template <int Offset>
void SetFactor(ModelState& s, const OptionValue& v) {
  char text[mh::kNumberTextSize];
  if (FormatLeftJustified(text, sizeof text, v.real, mh::kNumberTextSize - 1, 2) > 0) PutNumberText(s, Offset, text);
}

// Closely spaced modes: the spectrum combination and its percentage text,
// 5 characters without decimals and without a NUL.
void SetSpectrumCcsf(ModelState& s, const OptionValue& v) {
  // One character more than the field, for the NUL that the formatter writes; the copy below
  // leaves that NUL out.
  char text[mh::kAnalysisText852Size + 1];
  // Checked before anything is written, so a percentage that does not fit leaves the combination
  // byte as it was too.
  if (FormatLeftJustified(text, sizeof text, v.real, mh::kAnalysisText852Size, 0) == 0) return;
  DefaultHeader(s)[mh::kAnalysisByte850] = 1;
  std::memcpy(DefaultHeader(s) + mh::kAnalysisText852, text, mh::kAnalysisText852Size);
}

// Moments in the English system become foot-pounds (the entry that
// UnitMoment reads).
void UseFootPoundMoments(ModelState& s, const OptionValue&) {
  static constexpr char kLabel[] = "ft-lbs";
  // The size of the label includes its NUL (7 bytes for "ft-lbs"), so the copy below also ends the
  // text in the entry.
  static_assert(sizeof kLabel <= TARVEX_UNIT_LABEL_SIZE);
  constexpr int kMomentEntry = 6;
  // This changes the shared English table itself, not a copy, so everyone who reads that table
  // afterwards sees foot-pounds.
  UnitEntry& moment = CPipeGlobalUnits::GetSingleton().GetGlobalUnits(TarvexPipeDb::English)->entries[kMomentEntry];
  std::memcpy(moment.label, kLabel, sizeof kLabel);
  // One inch-pound is 1/12 of a foot-pound.
  moment.factor = 1.0f / 12.0f;
  s.config.options.ftlbs = 1;
}

// The header receives the text as it was written; the parsed number serves only to reject
// malformed values. A text over 8 characters, such as "20.123456", is not stored and does not
// count as given, so a later "-umetric" still writes 21.
void SetAmbient(ModelState& s, const OptionValue& v) {
  if (PutNumberText(s, mh::kAmbientTemperature, v.text)) s.config.options.ambientGiven = 1;
}

// Metric and SI models start at 21 degrees unless an ambient temperature was
// given before the unit option, and with their own small length. The output
// unit table in use follows at once.
template <TarvexPipeDb::TarvexPipeUnits System>
void SetUnitSystems(ModelState& s, const OptionValue&) {
  // Input and output units are set together; no option in the table sets just one of them.
  WriteWord(DefaultHeader(s) + mh::kInputUnits, System);
  WriteWord(DefaultHeader(s) + mh::kOutputUnits, System);
  s.outputUnits = CPipeGlobalUnits::GetSingleton().GetGlobalUnits(System);
  // English returns before the ambient temperature and the small length are touched, so those
  // fields keep what they hold.
  if (System == TarvexPipeDb::English) return;
  // With "-ambient25 -umetric" the flag keeps the 25. In the other order 21 is written first and
  // the ambient option then replaces it, so both orders end at 25.
  if (!s.config.options.ambientGiven) PutNumberText(s, mh::kAmbientTemperature, "21");
  PutNumberText(s, mh::kGlobalLengthA, "2.54");
}

// With Z pointing up, new models look at the plant from another side.
void SetZUp(ModelState& s, const OptionValue&) {
  // Three unit vectors at right angles to each other, stored one after another. The second has its
  // largest part along Z, and the third, the cross product of the first two, leans equally towards
  // X, Y and Z. Changing one of them means recomputing the others.
  static constexpr std::array<float, auxiliary_block::kViewVectorCount> kZUpViewVectors = {
      -0.70711f, 0.70711f, 0.0f, -0.40825f, -0.40825f, 0.8165f, 0.57735f, 0.57735f, 0.57735f};
  WriteWord(DefaultHeader(s) + mh::kZUp, 1);
  uint8_t* vectors = s.defaults.auxiliaryBlock.data() + auxiliary_block::kViewVectors;
  // The block is raw bytes, so the vectors are placed at steps of 4, the size of one stored float.
  for (std::size_t k = 0; k < kZUpViewVectors.size(); ++k) WriteFloat(vectors + 4 * k, kZUpViewVectors[k]);
}

// The option is written in percent and kept as a fraction: "-MillTol12.5" stores 0.125. The
// separate flag tells a tolerance given as 0 from one that was not given.
void StoreMillTolerance(ModelState& s, const OptionValue& v) {
  s.config.options.millTolerance = v.real / 100.0f;
  s.config.options.millToleranceGiven = 1;
}

void StoreSmallerMtot(ModelState& s, const OptionValue& v) {
  if (v.integer < s.config.options.mtot) s.config.options.mtot = v.integer;
}

void StoreLoadTruncate(ModelState& s, const OptionValue& v) {
  // Cut toward zero; a value beyond the integer range is ignored.
  constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
  // The range is tested before the cast because converting a float that does not fit an int32_t is
  // undefined behaviour in C++. Inside the range -3.9 becomes -3.
  if (v.real >= -kLimit && v.real <= kLimit) s.config.options.loadTruncate = static_cast<int32_t>(v.real);
}

constexpr Match kExact = Match::kExact;
constexpr Match kPrefix = Match::kPrefix;
constexpr ValueKind kNone = ValueKind::kNone;
constexpr ValueKind kInteger = ValueKind::kInteger;
constexpr ValueKind kFloat = ValueKind::kFloat;

// Tried in this order; the first keyword that matches decides. Keywords of
// the unit group are written with their group letter: "-umetric".
constexpr OptionRule kRules[] = {
    {"ABSOLUTE", kPrefix, kNone, SetDefaultByte<mh::kAnalysisByte851, 3>},
    {"ansi1", kExact, kNone, SetPipingCode<1>},
    {"ansi3", kExact, kNone, SetPipingCode<3>},
    {"ansi4", kExact, kNone, SetPipingCode<4>},
    {"ansi8", kExact, kNone, SetPipingCode<8>},
    {"ambient", kPrefix, kFloat, SetAmbient},
    {"activep", kPrefix, kNone, SetOption<&Options::activep, 1>},
    {"add_diff", kPrefix, kNone, SetOption<&Options::addDiff, 1>},
    {"altstress", kPrefix, kNone, SetOption<&Options::altStress318, 1>},

    {"backup", kPrefix, kInteger, StoreInteger<&Options::backup>},
    {"BS806", kExact, kNone, SetPipingCode<9>},
    {"BSEN13480", kExact, kNone, SetPipingCode<13>},
    {"BothEnd", kPrefix, kNone, SetOption<&Options::bothEnd, 1>},
    {"bourdon1", kPrefix, kNone, SetOption<&Options::bourdon, 1>},
    {"bourdon0", kPrefix, kNone, SetOption<&Options::bourdon, 0>},
    {"bendschedule", kPrefix, kNone, SetOption<&Options::bendSchedule, 1>},
    {"bendsameid", kPrefix, kNone, SetOption<&Options::bendSameId, 1>},

    {"CGA4", kExact, kNone, Ignore},
    {"CGA2", kExact, kNone, Ignore},
    {"CSRSS", kExact, kNone, SetDefaultByte<mh::kAnalysisByte850, 0>},
    {"CCSF", kPrefix, kFloat, SetSpectrumCcsf},
    {"CDIRECT", kExact, kNone, SetDefaultByte<mh::kAnalysisByte850, 2>},
    {"class2_1977", kExact, kNone, SetPipingCode<2>},
    {"class2_1989", kExact, kNone, SetPipingCode<11>},
    {"class3_1977", kExact, kNone, SetPipingCode<5>},
    {"class3_1989", kExact, kNone, SetPipingCode<12>},
    {"CoordAbsolute", kPrefix, kNone, SetDefaultFlag<mh::kCoordAbsolute>},
    {"ColorWork", kPrefix, kNone, Ignore},
    {"ColorMenu", kPrefix, kNone, Ignore},
    {"CaseN411", kPrefix, kNone, SetOption<&Options::caseN411, 1>},
    {"classicgraphics", kPrefix, kNone, SetOption<&Options::graphics, 0>},
    {"CastIronPipe", kPrefix, kNone, SetOption<&Options::castIronPipe, 1>},

    {"EGALOW", kExact, kNone, Ignore},
    {"EGA", kExact, kNone, Ignore},
    {"EGAHIGH", kExact, kNone, Ignore},
    {"EVGA", kExact, kNone, Ignore},
    {"e_factor", kPrefix, kFloat, SetFactor<mh::kEFactor>},
    {"ExpGapInd", kPrefix, kNone, SetOption<&Options::expGapInd, 1>},

    {"f_factor", kPrefix, kFloat, SetFactor<mh::kFFactor>},
    {"ftdis", kPrefix, kInteger, StoreIntegerIn<&Options::ftdis, 0, 3>},
    {"ftlbs", kPrefix, kNone, UseFootPoundMoments},
    {"font", kPrefix, kInteger, Ignore},
    {"FRP_FF", kPrefix, kNone, SetOption<&Options::frpFf, 1>},
    {"FRP_SIF", kPrefix, kFloat, StoreFloat<&Options::frpSif>},
    {"FRP_BSIF", kPrefix, kFloat, StoreFloat<&Options::frpBsif>},
    {"FRP_TSIF", kPrefix, kFloat, StoreFloat<&Options::frpTsif>},
    {"FRP_FSIF", kPrefix, kFloat, StoreFloat<&Options::frpFsif>},
    {"FrictionLock", kPrefix, kNone, SetOption<&Options::frictionLock, 1>},

    {"HERCULES", kExact, kNone, Ignore},
    {"HERC", kExact, kNone, Ignore},
    {"hotmodu", kExact, kNone, SetOption<&Options::hotmodu, 1>},
    {"HiPressure", kExact, kNone, SetOption<&Options::hiPressure, 1>},
    {"HangerShort", kExact, kNone, SetOption<&Options::hangerLength, 0>},
    {"HangerMedium", kExact, kNone, SetOption<&Options::hangerLength, 1>},
    {"HangerLong", kExact, kNone, SetOption<&Options::hangerLength, 2>},
    {"Hestrow", kPrefix, kNone, SetOption<&Options::hestrow, 1>},

    {"internal", kExact, kNone, SetOption<&Options::internal, 1>},
    {"IBM8514", kExact, kNone, Ignore},
    {"IncludeLogo", kExact, kNone, SetOption<&Options::includeLogo, 1>},

    {"l_beg", kPrefix, kInteger, StoreInteger<&Options::lBeg>},
    {"l_end", kPrefix, kInteger, StoreInteger<&Options::lEnd>},
    {"l_tot", kPrefix, kInteger, StoreInteger<&Options::lTot>},
    {"l_adv", kPrefix, kInteger, StoreInteger<&Options::lAdv>},
    {"l_page", kPrefix, kInteger, StoreInteger<&Options::linesPerPage>},
    {"LockOneway", kPrefix, kNone, SetOption<&Options::lockOneway, 1>},
    {"LaserJet", kPrefix, kNone, SetOption<&Options::laserJet, 1>},
    {"load_truncate", kPrefix, kFloat, StoreLoadTruncate},

    {"MillTol", kPrefix, kFloat, StoreMillTolerance},
    {"MaxError", kPrefix, kInteger, StoreInteger<&Options::maxError>},
    {"MaxWarning", kPrefix, kInteger, StoreInteger<&Options::maxWarning>},
    {"mtot", kPrefix, kInteger, StoreSmallerMtot},
    {"modal", kPrefix, kNone, SetOption<&Options::modal, 1>},
    {"MSRSS", kExact, kNone, SetDefaultByte<mh::kAnalysisByte936, 0>},
    {"MDIRECT", kExact, kNone, SetDefaultByte<mh::kAnalysisByte936, 2>},
    {"MABSOLUTE", kExact, kNone, SetDefaultByte<mh::kAnalysisByte936, 3>},
    {"Mavik_Pel", kPrefix, kNone, SetOption<&Options::mavikPel, 1>},

    {"nominalk", kPrefix, kNone, SetOption<&Options::nominalk, 1>},
    {"NoFriction", kPrefix, kNone, SetOption<&Options::noFriction, 1>},
    {"NoPullDown", kPrefix, kNone, SetOption<&Options::noPullDown, 1>},

    {"OccCombineMethod", kPrefix, kInteger, StoreIntegerIn<&Options::occCombineMethod, 1, 4>},
    {"OccGapTol", kPrefix, kFloat, StoreFloat<&Options::occGapTol>},
    {"OccGapDep", kPrefix, kNone, SetOption<&Options::occGapDep, 1>},
    {"OccGapInd", kPrefix, kNone, SetOption<&Options::occGapInd, 1>},

    {"printer", kPrefix, kInteger, StoreIntegerIn<&Options::printer, 1, 3>},
    {"PElongation", kPrefix, kNone, SetOption<&Options::pElongation, 1>},
    {"PThrust", kPrefix, kNone, SetOption<&Options::pThrust, 1>},
    {"PGA", kExact, kNone, Ignore},
    {"PrtStrCut", kExact, kNone, SetOption<&Options::prtStrCut, 1>},
    {"Platform", kPrefix, kNone, SetOption<&Options::platform, 1>},

    {"Quorvel", kPrefix, kNone, SetOption<&Options::quorvel, 1>},

    {"RotateFace", kPrefix, kNone, SetOption<&Options::rotateFace, 1>},
    {"Restart", kPrefix, kNone, SetOption<&Options::restart, 1>},
    {"RunCreep", kPrefix, kNone, SetOption<&Options::runCreep, 1>},
    {"ReportHtml", kPrefix, kNone, SetOption<&Options::reportText, 0>},

    {"SaveRun", kPrefix, kNone, SetOption<&Options::saveRun, 1>},
    {"SupportType", kPrefix, kNone, SetOption<&Options::supportType, 1>},
    {"ssLocal", kPrefix, kNone, SetOption<&Options::ssLocal, 1>},
    {"SRSS", kPrefix, kNone, SetDefaultByte<mh::kAnalysisByte851, 0>},
    {"SpecLoglog", kPrefix, kNone, SetOption<&Options::spectrumInterpolation, 2>},
    {"SpecLinear", kPrefix, kNone, SetOption<&Options::spectrumInterpolation, 1>},
    {"SVGA", kExact, kNone, Ignore},
    {"StrRatio", kPrefix, kNone, SetOption<&Options::strRatio, 1>},

    {"TimePeak", kPrefix, kNone, SetOption<&Options::timePeak, 1>},
    {"ThickWall", kPrefix, kNone, SetOption<&Options::thickWall, 1>},

    {"usi", kExact, kNone, SetUnitSystems<TarvexPipeDb::SI>},
    {"umetric", kExact, kNone, SetUnitSystems<TarvexPipeDb::Metric>},
    {"uenglish", kExact, kNone, SetUnitSystems<TarvexPipeDb::English>},

    {"VGA", kExact, kNone, Ignore},

    {"Z_up", kPrefix, kNone, SetZUp},
};

bool Matches(const OptionRule& rule, std::string_view body) {
  // Cutting the token to the keyword's length turns the prefix test into a test for equality. A
  // token shorter than the keyword stays as it is and fails: "mod" does not equal "modal".
  if (rule.match == Match::kPrefix) body = body.substr(0, rule.keyword.size());
  return EqualIgnoringAsciiCase(body, rule.keyword);
}

// Gives no value when the rule needs a number and the text does not supply one, which makes the
// caller drop the option. A rule without a value succeeds whatever text follows its keyword.
std::optional<OptionValue> ReadValue(const OptionRule& rule, std::string_view text) {
  OptionValue value{text};
  switch (rule.kind) {
    case ValueKind::kNone:
      return value;
    case ValueKind::kInteger:
      if (auto integer = ParseOptionInteger(text)) {
        value.integer = *integer;
        return value;
      }
      return std::nullopt;
    case ValueKind::kFloat:
      if (auto real = ParseOptionFloat(text)) {
        value.real = *real;
        return value;
      }
      return std::nullopt;
  }
  // Reached only if the kind is none of the listed enumerators; the option is then dropped like a
  // malformed one.
  return std::nullopt;
}

}  // namespace

// For "/l_page60" the body is "l_page60"; the rule "l_page" matches its first six characters, "60"
// is read as an integer, and linesPerPage becomes 60.
void ApplyCnfOption(std::string_view token, ModelState& state) {
  // A lone dash has no keyword and is turned away here with the tokens that lack a dash.
  if (token.size() < 2 || (token.front() != '-' && token.front() != '/')) return;
  std::string_view body = token.substr(1);
  for (const OptionRule& rule : kRules) {
    if (!Matches(rule, body)) continue;
    // A match guarantees that the body is at least as long as the keyword, so substr cannot throw;
    // for an exact match it gives an empty text.
    if (auto value = ReadValue(rule, body.substr(rule.keyword.size()))) rule.apply(state, *value);
    // The search ends at the first matching keyword even when its value was rejected, so a
    // malformed option never falls through to a later rule.
    return;
  }
}

}  // namespace tarvex
