// Masses, weights, forces and the spectrum, harmonic and time-history
// excitations: their records and objects, both ways.
#include "records/element_load_records.h"

#include <array>
#include <string>

#include "records/element_data_fields.h"
#include "records/element_data_record.h"
#include "tarvexpipedb/pipe_element_loads.h"
#include "text/matching.h"
#include "translation/element_data/element_data_kind.h"
#include "units/unit_tables.h"

namespace tarvex {
namespace {

// --- Mass, type 16; weight, type 14; force, type 15 ---

void ReadMass(RecordView record, CPipeMass& mass) {
  mass.SetLocation(ReadLocation(record, CPipeMass::kLocationSize).c_str());
  mass.SetMass(ReadNumberField(record, mass_record::kMass));
}

bool WriteMass(CPipeMass& mass, RecordView record) {
  WriteLocation(record, mass.GetLocation());
  WriteNumberField(record, mass_record::kMass, mass.GetMass());
  return true;
}

void ReadWeight(RecordView record, CPipeWeight& weight) {
  weight.SetLocation(ReadLocation(record, CPipeWeight::kLocationSize).c_str());
  weight.SetWeight(ReadNumberField(record, weight_record::kWeight));
}

bool WriteWeight(CPipeWeight& weight, RecordView record) {
  WriteLocation(record, weight.GetLocation());
  WriteNumberField(record, weight_record::kWeight, weight.GetWeight());
  return true;
}

void ReadForce(RecordView record, CPipeForce& force) {
  force.SetLocation(ReadLocation(record, CPipeForce::kLocationSize).c_str());
  std::array<float, 6> components{};
  for (int i = 0; i < force_record::kComponentCount; ++i)
    components[static_cast<size_t>(i)] = ReadNumberField(record, force_record::Component(i));
  force.SetComponents(components);
}

bool WriteForce(CPipeForce& force, RecordView record) {
  WriteLocation(record, force.GetLocation());
  for (int i = 0; i < force_record::kComponentCount; ++i)
    WriteNumberField(record, force_record::Component(i), force.GetComponents()[static_cast<size_t>(i)]);
  return true;
}

// --- Spectrum, type 38 ---

void ReadSpectrum(RecordView record, CPipeSpectrum& spectrum) {
  spectrum.SetLocation(ReadLocation(record, CPipeSpectrum::kLocationSize).c_str());
  for (int i = 0; i < spectrum_record::kNameCount; ++i)
    spectrum.SetSpectrumName(i, ReadShortText(record, spectrum_record::Name(i), CPipeSpectrum::kSpectrumNameSize).c_str());
}

bool WriteSpectrum(CPipeSpectrum& spectrum, RecordView record) {
  WriteLocation(record, spectrum.GetLocation());
  for (int i = 0; i < spectrum_record::kNameCount; ++i)
    WriteShortText(record, spectrum_record::Name(i), spectrum_record::kNameWidth, spectrum.GetSpectrumName(i));
  return true;
}

// --- Harmonic, type 37, with its two continuation records ---

// What one amplitude in the record is in memory: a length with the
// displacement flag, a force without it, in the model's input unit system.
float AmplitudeFactor(const CPipeHarmonic& harmonic) {
  return CurrentUnitFactor(
      harmonic.GetDisplacementFlag() != 0 ? TarvexPipeDb::UnitLengthInch : TarvexPipeDb::UnitForce, true);
}

void ReadHarmonicTable(RecordView record, int linkOffset, float divisor, std::array<float, 8>& table) {
  uint8_t* continuation = LinkedRecord(record, linkOffset);
  if (!continuation) return;
  for (size_t k = 0; k < table.size(); ++k)
    table[k] = ReadNumberField(RecordView(continuation), continuation_record::Field(static_cast<int>(k))) / divisor;
}

void WriteHarmonicTable(RecordView record, int linkOffset, float factor, const std::array<float, 8>& table) {
  uint8_t* continuation = TakeContinuationRecord(record, linkOffset);
  if (!continuation) return;
  for (size_t k = 0; k < table.size(); ++k)
    WriteNumberField(RecordView(continuation), continuation_record::Field(static_cast<int>(k)), table[k] * factor);
}

void ReadHarmonic(RecordView record, CPipeHarmonic& harmonic) {
  harmonic.SetLocation(ReadLocation(record, CPipeHarmonic::kLocationSize).c_str());
  harmonic.SetDisplacementFlag((record.Word(element_data_record::kFlags) & harmonic_record::kDisplacementBit) != 0);
  std::string axis = record.Text(harmonic_record::kAxis, harmonic_record::kAxisWidth);
  for (size_t a = 0; a < harmonic_record::kAxisLetters.size(); ++a)
    if (EqualIgnoringCase(axis.c_str(), harmonic_record::kAxisLetters[a])) harmonic.SetAxis(static_cast<int32_t>(a));
  std::array<float, 8> values = harmonic.GetValues();
  ReadHarmonicTable(record, harmonic_record::kValues, 1.0f, values);
  harmonic.SetValues(values);
  std::array<float, 8> amplitudes = harmonic.GetAmplitudes();
  ReadHarmonicTable(record, harmonic_record::kAmplitudes, AmplitudeFactor(harmonic), amplitudes);
  harmonic.SetAmplitudes(amplitudes);
}

bool WriteHarmonic(CPipeHarmonic& harmonic, RecordView record) {
  WriteLocation(record, harmonic.GetLocation());
  if (harmonic.GetDisplacementFlag() != 0) record.SetWord(element_data_record::kFlags, harmonic_record::kDisplacementBit);
  int32_t axis = harmonic.GetAxis();
  bool known = axis >= 0 && axis < static_cast<int32_t>(harmonic_record::kAxisLetters.size());
  record.SetText(harmonic_record::kAxis, harmonic_record::kAxisWidth,
                 harmonic_record::kAxisLetters[known ? static_cast<size_t>(axis) : 0]);
  WriteHarmonicTable(record, harmonic_record::kValues, 1.0f, harmonic.GetValues());
  WriteHarmonicTable(record, harmonic_record::kAmplitudes, AmplitudeFactor(harmonic), harmonic.GetAmplitudes());
  return true;
}

// --- History, type 36 ---

void ReadHistory(RecordView record, CPipeHistory& history) {
  history.SetLocation(ReadLocation(record, CPipeHistory::kLocationSize).c_str());
  history.SetDirectionCode(
      ReadShortText(record, history_record::kDirectionCode, CPipeHistory::kDirectionCodeSize).c_str());
  history.SetHistoryName(ReadShortText(record, history_record::kHistoryName, CPipeHistory::kHistoryNameSize).c_str());
  history.SetValue(ReadBlankAllowedField(record, history_record::kValue));
}

bool WriteHistory(CPipeHistory& history, RecordView record) {
  WriteLocation(record, history.GetLocation());
  WriteShortText(record, history_record::kDirectionCode, history_record::kDirectionCodeWidth,
                 history.GetDirectionCode());
  WriteShortText(record, history_record::kHistoryName, history_record::kHistoryNameWidth, history.GetHistoryName());
  WriteBlankAllowedField(record, history_record::kValue, history.GetValue());
  return true;
}

using TarvexPipeDb::PipeForce, TarvexPipeDb::PipeHarmonic, TarvexPipeDb::PipeHistory, TarvexPipeDb::PipeMass,
    TarvexPipeDb::PipeSpectrum, TarvexPipeDb::PipeWeight;

constexpr std::array kElementLoadKinds = {
    MakeKind<CPipeMass, ReadMass, WriteMass>(
        mass_record::kType, PipeMass, NameLinkPlace::Word(mass_record::kNameLink), kLegacyNameLinkByte1),
    MakeKind<CPipeWeight, ReadWeight, WriteWeight>(
        weight_record::kType, PipeWeight, NameLinkPlace::Word(weight_record::kNameLink), kLegacyNameLinkByte1),
    MakeKind<CPipeForce, ReadForce, WriteForce>(
        force_record::kType, PipeForce, NameLinkPlace::Word(force_record::kNameLink), kLegacyNameLinkByte1),
    MakeKind<CPipeSpectrum, ReadSpectrum, WriteSpectrum>(
        spectrum_record::kType, PipeSpectrum, NameLinkPlace::Word(spectrum_record::kNameLink),
        kLegacyNameLinkByte1),
    MakeKind<CPipeHarmonic, ReadHarmonic, WriteHarmonic>(
        harmonic_record::kType, PipeHarmonic, NameLinkPlace::Word(harmonic_record::kNameLink), kLegacyNameLinkByte1,
        ContinuationLinks{2, {harmonic_record::kValues, harmonic_record::kAmplitudes}}),
    MakeKind<CPipeHistory, ReadHistory, WriteHistory>(
        history_record::kType, PipeHistory, NameLinkPlace::Word(history_record::kNameLink), kLegacyNameLinkByte1),
};

}  // namespace

std::span<const ElementDataKind> ElementLoadKinds() { return kElementLoadKinds; }

}  // namespace tarvex
