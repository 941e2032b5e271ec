#include "tarvexpipedb/pipe_element_loads.h"

#include "objects/extra_data_values.h"
#include "objects/checked_index.h"
#include "objects/fixed_text.h"
#include "objects/member_rules.h"
#include "text/no_value.h"

// ---- CPipeMass

CPipeMass::CPipeMass() : CPipeExtraData(TarvexPipeDb::PipeMass), mass_(0.0f), location_{} {
  tarvex::CopyFixedText(location_, tarvex::kDefaultLocation);
}
CPipeMass::CPipeMass(const CPipeMass& other) = default;
CPipeMass& CPipeMass::operator=(const CPipeMass& other) = default;
CPipeMass::~CPipeMass() = default;

bool CPipeMass::IsSameAs(const CPipeObject& other) const {
  const auto* mass = tarvex::SameBaseAs<CPipeExtraData>(*this, other);
  return mass != nullptr && mass_ == mass->mass_ && tarvex::SameText(location_, mass->location_);
}

void CPipeMass::CopySubTypeData(CPipeExtraData* destination) const {
  tarvex::CopySubclassMembers(*this, destination);
}

void CPipeMass::SetLocation(const char* text) { tarvex::SetMemberText(*this, "location", location_, text); }

// ---- CPipeWeight

CPipeWeight::CPipeWeight() : CPipeExtraData(TarvexPipeDb::PipeWeight), weight_(0.0f), location_{} {
  tarvex::CopyFixedText(location_, tarvex::kDefaultLocation);
}
CPipeWeight::CPipeWeight(const CPipeWeight& other) = default;
CPipeWeight& CPipeWeight::operator=(const CPipeWeight& other) = default;
CPipeWeight::~CPipeWeight() = default;

bool CPipeWeight::IsSameAs(const CPipeObject& other) const {
  const auto* weight = tarvex::SameBaseAs<CPipeExtraData>(*this, other);
  return weight != nullptr && weight_ == weight->weight_ && tarvex::SameBytes(location_, weight->location_);
}

void CPipeWeight::CopySubTypeData(CPipeExtraData* destination) const {
  tarvex::CopySubclassMembers(*this, destination);
}

void CPipeWeight::SetLocation(const char* text) { tarvex::SetMemberText(*this, "location", location_, text); }

// ---- CPipeForce

CPipeForce::CPipeForce() : CPipeExtraData(TarvexPipeDb::PipeForce), components_{}, location_{} {
  tarvex::CopyFixedText(location_, tarvex::kDefaultLocation);
}
CPipeForce::CPipeForce(const CPipeForce& other) = default;
CPipeForce& CPipeForce::operator=(const CPipeForce& other) = default;
CPipeForce::~CPipeForce() = default;

bool CPipeForce::IsSameAs(const CPipeObject& other) const {
  const auto* force = tarvex::SameBaseAs<CPipeExtraData>(*this, other);
  return force != nullptr && tarvex::SameValues(components_, force->components_) &&
         tarvex::SameText(location_, force->location_);
}

void CPipeForce::CopySubTypeData(CPipeExtraData* destination) const {
  tarvex::CopySubclassMembers(*this, destination);
}

void CPipeForce::SetLocation(const char* text) { tarvex::SetMemberText(*this, "location", location_, text); }

// ---- CPipeSpectrum

CPipeSpectrum::CPipeSpectrum() : CPipeExtraData(TarvexPipeDb::PipeSpectrum), location_{}, spectrumNames_{} {
  tarvex::CopyFixedText(location_, tarvex::kDefaultLocation);
}
CPipeSpectrum::CPipeSpectrum(const CPipeSpectrum& other) = default;
CPipeSpectrum& CPipeSpectrum::operator=(const CPipeSpectrum& other) = default;
CPipeSpectrum::~CPipeSpectrum() = default;

bool CPipeSpectrum::IsSameAs(const CPipeObject& other) const {
  const auto* spectrum = tarvex::SameBaseAs<CPipeExtraData>(*this, other);
  if (spectrum == nullptr || !tarvex::SameText(location_, spectrum->location_)) return false;
  for (int i = 0; i < kSpectrumNameCount; ++i) {
    if (!tarvex::SameText(spectrumNames_[i], spectrum->spectrumNames_[i])) return false;
  }
  return true;
}

void CPipeSpectrum::CopySubTypeData(CPipeExtraData* destination) const {
  tarvex::CopySubclassMembers(*this, destination);
}

void CPipeSpectrum::SetLocation(const char* text) { tarvex::SetMemberText(*this, "location", location_, text); }

const char* CPipeSpectrum::GetSpectrumName(int index) const { return tarvex::TextAt(spectrumNames_, index); }

void CPipeSpectrum::SetSpectrumName(int index, const char* text) {
  if (tarvex::InRange<kSpectrumNameCount>(index))
    tarvex::SetMemberText(*this, tarvex::EntryName("spectrumNames", index), spectrumNames_[index], text);
}

// ---- CPipeHarmonic

CPipeHarmonic::CPipeHarmonic()
    : CPipeExtraData(TarvexPipeDb::PipeHarmonic),
      location_{},
      displacementFlag_(0),
      axis_(AxisX),
      amplitudes_{},
      values_{} {
  tarvex::CopyFixedText(location_, tarvex::kDefaultLocation);
}
CPipeHarmonic::CPipeHarmonic(const CPipeHarmonic& other) = default;
CPipeHarmonic& CPipeHarmonic::operator=(const CPipeHarmonic& other) = default;
CPipeHarmonic::~CPipeHarmonic() = default;

bool CPipeHarmonic::IsSameAs(const CPipeObject& other) const {
  const auto* harmonic = tarvex::SameBaseAs<CPipeExtraData>(*this, other);
  return harmonic != nullptr && tarvex::SameText(location_, harmonic->location_) &&
         displacementFlag_ == harmonic->displacementFlag_ && axis_ == harmonic->axis_ &&
         tarvex::SameBytes(amplitudes_, harmonic->amplitudes_) && tarvex::SameBytes(values_, harmonic->values_);
}

void CPipeHarmonic::CopySubTypeData(CPipeExtraData* destination) const {
  tarvex::CopySubclassMembers(*this, destination);
}

void CPipeHarmonic::SetLocation(const char* text) { tarvex::SetMemberText(*this, "location", location_, text); }

// ---- CPipeHistory

CPipeHistory::CPipeHistory()
    : CPipeExtraData(TarvexPipeDb::PipeHistory),
      value_(tarvex::NoValue()),
      location_{},
      historyName_{},
      directionCode_{} {
  tarvex::CopyFixedText(location_, tarvex::kDefaultLocation);
  tarvex::CopyFixedText(directionCode_, "TX");
}
CPipeHistory::CPipeHistory(const CPipeHistory& other) = default;
CPipeHistory& CPipeHistory::operator=(const CPipeHistory& other) = default;
CPipeHistory::~CPipeHistory() = default;

bool CPipeHistory::IsSameAs(const CPipeObject& other) const {
  const auto* history = tarvex::SameBaseAs<CPipeExtraData>(*this, other);
  return history != nullptr && value_ == history->value_ && tarvex::SameText(location_, history->location_) &&
         tarvex::SameText(historyName_, history->historyName_) &&
         tarvex::SameText(directionCode_, history->directionCode_);
}

void CPipeHistory::CopySubTypeData(CPipeExtraData* destination) const {
  tarvex::CopySubclassMembers(*this, destination);
}

void CPipeHistory::SetLocation(const char* text) { tarvex::SetMemberText(*this, "location", location_, text); }
void CPipeHistory::SetHistoryName(const char* text) { tarvex::SetMemberText(*this, "historyName", historyName_, text); }
void CPipeHistory::SetDirectionCode(const char* text) { tarvex::SetMemberText(*this, "directionCode", directionCode_, text); }
