#include "tarvexpipedb/pipe_dynamic_settings.h"

#include "objects/checked_index.h"
#include "objects/fixed_text.h"
#include "objects/member_rules.h"
#include "store/header_layout.h"
#include "store/model_state.h"
#include "text/no_value.h"

namespace {

template <std::size_t N>
std::array<float, N> NoValues() {
  std::array<float, N> values;
  values.fill(tarvex::NoValue());
  return values;
}

// The model header keeps the combination options as signed bytes.
int32_t SignedHeaderByte(int offset) { return static_cast<int8_t>(tarvex::State().header.modelHeader[offset]); }

}  // namespace

// ---- CPipeHarmonicUser

CPipeHarmonicUser::CPipeHarmonicUser()
    : harmonicReal1_(0.0f),
      harmonicInteger_(0),
      harmonicReal2_(0.0f),
      realTable1_{},
      realTable2_{},
      integerTable1_{},
      integerTable2_{} {
  SetType(TarvexPipeDb::PipeHarmonicUser);
}
CPipeHarmonicUser::CPipeHarmonicUser(const CPipeHarmonicUser& other) = default;
CPipeHarmonicUser& CPipeHarmonicUser::operator=(const CPipeHarmonicUser& other) = default;
CPipeHarmonicUser::~CPipeHarmonicUser() = default;

bool CPipeHarmonicUser::IsSameAs(const CPipeObject& other) const {
  const auto* harmonic = tarvex::SameBaseAs<CPipeObject>(*this, other);
  return harmonic != nullptr && harmonicReal1_ == harmonic->harmonicReal1_ &&
         harmonicInteger_ == harmonic->harmonicInteger_ && harmonicReal2_ == harmonic->harmonicReal2_ &&
         tarvex::SameBytes(realTable1_, harmonic->realTable1_) &&
         tarvex::SameBytes(realTable2_, harmonic->realTable2_) &&
         tarvex::SameBytes(integerTable1_, harmonic->integerTable1_) &&
         tarvex::SameBytes(integerTable2_, harmonic->integerTable2_);
}

// ---- CPipeSeismic

CPipeSeismic::CPipeSeismic() : seismicA_{}, seismicB_{}, seismicC_{} { SetType(TarvexPipeDb::PipeSeismic); }
CPipeSeismic::CPipeSeismic(const CPipeSeismic& other) = default;
CPipeSeismic& CPipeSeismic::operator=(const CPipeSeismic& other) = default;
CPipeSeismic::~CPipeSeismic() = default;

bool CPipeSeismic::IsSameAs(const CPipeObject& other) const {
  const auto* seismic = tarvex::SameBaseAs<CPipeObject>(*this, other);
  return seismic != nullptr && tarvex::SameBytes(seismicA_, seismic->seismicA_) &&
         tarvex::SameBytes(seismicB_, seismic->seismicB_) && tarvex::SameBytes(seismicC_, seismic->seismicC_);
}

// ---- CPipeWind

CPipeWind::CPipeWind() : windOption_(0), windA_{}, windB_{}, windC_{}, profileFirst_{}, profileSecond_{} {
  SetType(TarvexPipeDb::PipeWind);
}
CPipeWind::CPipeWind(const CPipeWind& other) = default;
CPipeWind& CPipeWind::operator=(const CPipeWind& other) = default;
CPipeWind::~CPipeWind() = default;

bool CPipeWind::IsSameAs(const CPipeObject& other) const {
  const auto* wind = tarvex::SameBaseAs<CPipeObject>(*this, other);
  return wind != nullptr && windOption_ == wind->windOption_ && tarvex::SameBytes(windA_, wind->windA_) &&
         tarvex::SameBytes(windB_, wind->windB_) && tarvex::SameBytes(windC_, wind->windC_) &&
         tarvex::SameBytes(profileFirst_, wind->profileFirst_) &&
         tarvex::SameBytes(profileSecond_, wind->profileSecond_);
}

// ---- CPipeResponse

CPipeResponse::CPipeResponse()
    : responseA_(NoValues<3>()),
      responseB_(NoValues<3>()),
      responseC_(NoValues<3>()),
      spectrumRefs_{},
      responseValue_(tarvex::NoValue()),
      combinationOption1_(SignedHeaderByte(tarvex::model_header::kAnalysisByte850)),
      combinationOption2_(SignedHeaderByte(tarvex::model_header::kAnalysisByte851)),
      combinationOption3_(SignedHeaderByte(tarvex::model_header::kAnalysisByte936)) {
  SetType(TarvexPipeDb::PipeResponse);
}
CPipeResponse::CPipeResponse(const CPipeResponse& other) = default;
CPipeResponse& CPipeResponse::operator=(const CPipeResponse& other) = default;
CPipeResponse::~CPipeResponse() = default;

bool CPipeResponse::IsSameAs(const CPipeObject& other) const {
  const auto* response = tarvex::SameBaseAs<CPipeObject>(*this, other);
  return response != nullptr && tarvex::SameBytes(responseA_, response->responseA_) &&
         tarvex::SameBytes(responseB_, response->responseB_) &&
         tarvex::SameBytes(responseC_, response->responseC_) &&
         tarvex::SameValues(spectrumRefs_, response->spectrumRefs_) &&
         responseValue_ == response->responseValue_ && combinationOption1_ == response->combinationOption1_ &&
         combinationOption2_ == response->combinationOption2_ &&
         combinationOption3_ == response->combinationOption3_;
}

// ---- CPipeHistoryLoad

CPipeHistoryLoad::CPipeHistoryLoad()
    : historyInt1_(kNoIntegerValue),
      historyInt2_(kNoIntegerValue),
      historyInt3_(kNoIntegerValue),
      historyReal1_(tarvex::NoValue()),
      historyReal2_(tarvex::NoValue()),
      historyFactors_(NoValues<3>()),
      historyNames_{} {
  SetType(TarvexPipeDb::PipeHistoryLoad);
}
CPipeHistoryLoad::CPipeHistoryLoad(const CPipeHistoryLoad& other) = default;
CPipeHistoryLoad& CPipeHistoryLoad::operator=(const CPipeHistoryLoad& other) = default;
CPipeHistoryLoad::~CPipeHistoryLoad() = default;

bool CPipeHistoryLoad::IsSameAs(const CPipeObject& other) const {
  const auto* history = tarvex::SameBaseAs<CPipeObject>(*this, other);
  if (history == nullptr || historyInt1_ != history->historyInt1_ || historyInt2_ != history->historyInt2_ ||
      historyInt3_ != history->historyInt3_ || !(historyReal1_ == history->historyReal1_) ||
      !(historyReal2_ == history->historyReal2_) || !tarvex::SameBytes(historyFactors_, history->historyFactors_)) {
    return false;
  }
  for (int i = 0; i < kHistoryNameCount; ++i) {
    if (!tarvex::SameText(historyNames_[i], history->historyNames_[i])) return false;
  }
  return true;
}

const char* CPipeHistoryLoad::GetHistoryName(int index) const { return tarvex::TextAt(historyNames_, index); }

void CPipeHistoryLoad::SetHistoryName(int index, const char* text) {
  if (tarvex::InRange<kHistoryNameCount>(index))
    tarvex::SetMemberText(*this, tarvex::EntryName("historyNames", index), historyNames_[index], text);
}

// ---- CPipePitch

CPipePitch::CPipePitch()
    : pitchValues_(NoValues<8>()),
      pitchFirst_(NoValues<4>()),
      pitchSecond_(NoValues<4>()),
      pitchFlag1_(true),
      pitchFlag2_(true) {
  SetType(TarvexPipeDb::PipePitch);
}
CPipePitch::CPipePitch(const CPipePitch& other) = default;
CPipePitch& CPipePitch::operator=(const CPipePitch& other) = default;
CPipePitch::~CPipePitch() = default;

bool CPipePitch::IsSameAs(const CPipeObject& other) const {
  const auto* pitch = tarvex::SameBaseAs<CPipeObject>(*this, other);
  return pitch != nullptr && tarvex::SameValues(pitchValues_, pitch->pitchValues_) &&
         tarvex::SameBytes(pitchFirst_, pitch->pitchFirst_) && tarvex::SameBytes(pitchSecond_, pitch->pitchSecond_) &&
         pitchFlag1_ == pitch->pitchFlag1_ && pitchFlag2_ == pitch->pitchFlag2_;
}
