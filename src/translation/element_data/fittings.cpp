// Reducers, cuts, tees, flanges, bellows, ball-and-slip joints, valves and
// stress intensification factors: their records and objects, both ways.
#include "records/fitting_records.h"

#include <array>
#include <string>

#include "records/element_data_fields.h"
#include "records/element_data_record.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "text/blank_text.h"
#include "text/c_number_format.h"
#include "text/matching.h"
#include "text/no_value.h"
#include "translation/element_data/element_data_kind.h"

namespace tarvex {
namespace {

// --- The standard of flanges and valves, bytes 26-31 ---

void WriteStandard(RecordView record, const char* standard) {
  if (EqualIgnoringCase(standard, kNonStandardText))
    record.SetText(flange_record::kStandard, flange_record::kStoredNonStandardWidth, kNonStandardStoredText);
  else
    WriteShortText(record, flange_record::kStandard, flange_record::kStandardWidth, standard);
}

// The stored text, with "Other" (any case) turned back into "Non-Standard".
std::string ReadStandard(RecordView record, int memberSize) {
  std::string text = ReadShortText(record, flange_record::kStandard, memberSize);
  return EqualIgnoringCase(text.c_str(), kNonStandardStoredText) ? kNonStandardText : text;
}

// --- The "%8f" text of the bellows and the ball joint, bytes 32-39 ---

// Preset blank (7 spaces and a NUL); a value is its 6-decimal text cut to 8
// characters. A value whose whole part alone is longer than 8 characters
// would come back as another number when cut, so it takes the shortest
// number text instead, which the same reader reads.
void WriteFixedPointField(RecordView record, int offset, float value) {
  char* field = reinterpret_cast<char*>(record.Bytes() + offset);
  FillBlankField(field, kFixedPointTextWidth);
  if (IsNoValue(value)) return;
  char text[64];
  int length = FormatFixed(text, sizeof text, value, kFixedPointDecimals);
  int wholePart = length - kFixedPointDecimals - 1;
  if (length < 0 || wholePart > kFixedPointTextWidth)
    WriteNumberField(record, offset, value);
  else
    record.SetText(offset, kFixedPointTextWidth, text);
}

// --- Reducer, type 23, and cut, type 17 ---

// A blank weight is kept as no value: the save computes the weight of such
// a reducer, so an opened model must keep asking for it.
void ReadReducer(RecordView record, CPipeReducer& reducer) {
  reducer.SetValue(ReadBlankAllowedField(record, reducer_record::kValue));
}

bool WriteReducer(CPipeReducer& reducer, RecordView record) {
  WriteNumberField(record, reducer_record::kValue, reducer.GetValue());
  return true;
}

void ReadCut(RecordView record, CPipeCut& cut) { cut.SetValue(ReadNumberField(record, cut_record::kValue)); }

bool WriteCut(CPipeCut& cut, RecordView record) {
  WriteNumberField(record, cut_record::kValue, cut.GetValue());
  return true;
}

// --- Tee, type 25: code -1 keeps the factors in the record, others the values ---

void ReadTee(RecordView record, CPipeTee& tee) {
  tee.SetTeeCode(record.Word(tee_record::kTeeCode));
  std::array<float, 2> pair = {ReadNumberField(record, tee_record::kFirst),
                               ReadNumberField(record, tee_record::kSecond)};
  if (tee.GetTeeCode() == tee_record::kFactorsCode)
    tee.SetFactors(pair);
  else
    tee.SetValues(pair);
}

bool WriteTee(CPipeTee& tee, RecordView record) {
  record.SetWord(tee_record::kTeeCode, static_cast<int16_t>(tee.GetTeeCode()));
  const std::array<float, 2>& pair = tee.GetTeeCode() == tee_record::kFactorsCode ? tee.GetFactors() : tee.GetValues();
  WriteNumberField(record, tee_record::kFirst, pair[0]);
  WriteNumberField(record, tee_record::kSecond, pair[1]);
  return true;
}

// --- Flange, type 22 ---

void ReadFlange(RecordView record, CPipeFlange& flange) {
  flange.SetLocation(ReadLocation(record, CPipeFlange::kLocationSize).c_str());
  flange.SetFlangeCode(record.Word(flange_record::kFlangeCode));
  // A flange always follows some standard: an empty field means none.
  std::string standard = ReadStandard(record, CPipeFlange::kStandardSize);
  flange.SetStandard(standard.empty() ? kNonStandardText : standard.c_str());
  flange.SetValue1(ReadBlankAllowedField(record, flange_record::kValue1));
  flange.SetValue2(ReadBlankAllowedField(record, flange_record::kValue2));
  flange.SetValue3(record.Float(flange_record::kValue3));
}

bool WriteFlange(CPipeFlange& flange, RecordView record) {
  WriteLocation(record, flange.GetLocation());
  record.SetWord(flange_record::kFlangeCode, static_cast<int16_t>(flange.GetFlangeCode()));
  WriteStandard(record, flange.GetStandard());
  WriteBlankAllowedField(record, flange_record::kValue1, flange.GetValue1());
  WriteBlankAllowedField(record, flange_record::kValue2, flange.GetValue2());
  record.SetFloat(flange_record::kValue3, flange.GetValue3());
  return true;
}

// --- Bellows, type 24, with its stiffness continuation record ---

void ReadBellows(RecordView record, CPipeBellows& bellows) {
  bellows.SetValue1(ReadBlankAllowedField(record, bellows_record::kValue1));
  bellows.SetValue2(ReadBlankAllowedField(record, bellows_record::kValue2));
  uint8_t* continuation = LinkedRecord(record, bellows_record::kContinuation);
  if (!continuation) return;
  std::array<float, 6> stiffness = bellows.GetStiffness();
  for (size_t i = 0; i < bellows_record::kStiffnessOrder.size(); ++i)
    stiffness[static_cast<size_t>(bellows_record::kStiffnessOrder[i])] =
        ReadStiffnessField(RecordView(continuation), continuation_record::Field(static_cast<int>(i)));
  bellows.SetStiffness(stiffness);
}

bool WriteBellows(CPipeBellows& bellows, RecordView record) {
  WriteFixedPointField(record, bellows_record::kValue1, bellows.GetValue1());
  WriteBlankAllowedField(record, bellows_record::kValue2, bellows.GetValue2());
  uint8_t* continuation = TakeContinuationRecord(record, bellows_record::kContinuation);
  if (!continuation) return true;
  for (size_t i = 0; i < bellows_record::kStiffnessOrder.size(); ++i)
    WriteStiffnessField(RecordView(continuation), continuation_record::Field(static_cast<int>(i)),
                        bellows.GetStiffness()[static_cast<size_t>(bellows_record::kStiffnessOrder[i])]);
  return true;
}

// --- Ball-and-slip joint, type 46 ---

void ReadBallJoint(RecordView record, CPipeBallandSlipJoint& joint) {
  joint.SetLocation(ReadLocation(record, CPipeBallandSlipJoint::kLocationSize).c_str());
  joint.SetValue(ReadBlankAllowedField(record, ball_joint_record::kValue));
}

bool WriteBallJoint(CPipeBallandSlipJoint& joint, RecordView record) {
  WriteFixedPointField(record, ball_joint_record::kValue, joint.GetValue());
  WriteLocation(record, joint.GetLocation());
  return true;
}

// --- Valve, type 21: an empty standard stays empty ---

void ReadValve(RecordView record, CPipeValve& valve) {
  valve.SetStandard(ReadStandard(record, CPipeValve::kStandardSize).c_str());
  valve.SetValue1(ReadBlankAllowedField(record, valve_record::kValue1));
  valve.SetValue2(ReadBlankAllowedField(record, valve_record::kValue2));
  valve.SetValue3(ReadBlankAllowedField(record, valve_record::kValue3));
}

bool WriteValve(CPipeValve& valve, RecordView record) {
  WriteStandard(record, valve.GetStandard());
  WriteBlankAllowedField(record, valve_record::kValue1, valve.GetValue1());
  WriteBlankAllowedField(record, valve_record::kValue2, valve.GetValue2());
  WriteBlankAllowedField(record, valve_record::kValue3, valve.GetValue3());
  return true;
}

// --- Stress intensification factors, type 13 ---

void ReadSIF(RecordView record, CPipeSIF& sif) {
  std::array<float, 5> factors{};
  for (int i = 0; i < sif_record::kFactorCount; ++i)
    factors[static_cast<size_t>(i)] = i == sif_record::kBlankAllowedFactor
                                          ? ReadBlankAllowedField(record, sif_record::Factor(i))
                                          : ReadNumberField(record, sif_record::Factor(i));
  sif.SetFactors(factors);
}

bool WriteSIF(CPipeSIF& sif, RecordView record) {
  for (int i = 0; i < sif_record::kFactorCount; ++i)
    WriteNumberField(record, sif_record::Factor(i), sif.GetFactors()[static_cast<size_t>(i)]);
  return true;
}

using TarvexPipeDb::PipeBallandSlipJoint, TarvexPipeDb::PipeBellows, TarvexPipeDb::PipeCut,
    TarvexPipeDb::PipeFlange, TarvexPipeDb::PipeReducer, TarvexPipeDb::PipeSIF, TarvexPipeDb::PipeTee,
    TarvexPipeDb::PipeValve;

constexpr std::array kFittingKinds = {
    MakeKind<CPipeReducer, ReadReducer, WriteReducer>(
        reducer_record::kType, PipeReducer, NameLinkPlace::Word(reducer_record::kNameLink), kLegacyNameLinkByte1),
    MakeKind<CPipeCut, ReadCut, WriteCut>(
        cut_record::kType, PipeCut, NameLinkPlace::Word(cut_record::kNameLink), kLegacyNameLinkByte1),
    MakeKind<CPipeTee, ReadTee, WriteTee>(
        tee_record::kType, PipeTee, NameLinkPlace::Word(tee_record::kNameLink), kLegacyNameLinkByte1),
    MakeKind<CPipeFlange, ReadFlange, WriteFlange>(
        flange_record::kType, PipeFlange, NameLinkPlace::Word(flange_record::kNameLink), kLegacyNameLinkByte1),
    MakeKind<CPipeBellows, ReadBellows, WriteBellows>(
        bellows_record::kType, PipeBellows, NameLinkPlace::Word(bellows_record::kNameLink), kLegacyNameLinkByte1,
        ContinuationLinks{1, {bellows_record::kContinuation}}),
    MakeKind<CPipeBallandSlipJoint, ReadBallJoint, WriteBallJoint>(
        ball_joint_record::kType, PipeBallandSlipJoint, NameLinkPlace::Word(ball_joint_record::kNameLink),
        kLegacyNameLinkByte1, ContinuationLinks{1, {ball_joint_record::kContinuation}}),
    MakeKind<CPipeValve, ReadValve, WriteValve>(
        valve_record::kType, PipeValve, NameLinkPlace::Word(valve_record::kNameLink), kLegacyNameLinkByte1),
    MakeKind<CPipeSIF, ReadSIF, WriteSIF>(
        sif_record::kType, PipeSIF, NameLinkPlace::Word(sif_record::kNameLink), kLegacyNameLinkByte1),
};

}  // namespace

std::span<const ElementDataKind> FittingKinds() { return kFittingKinds; }

}  // namespace tarvex
