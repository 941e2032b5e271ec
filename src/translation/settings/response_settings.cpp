// The response-spectrum cases: three case records (ModelHeader words
// 818-822), each case's spectrum reference (842 + 2m) and, written from it,
// a copy of the spectrum in two chains (824 + 4m, 826 + 4m) with its kind
// (836 + 2m); the further value in bytes 852-857 and the three combination
// options in bytes 850, 851 and 936.
#include <cmath>
#include <cstring>
#include <memory>

#include "library/library_access.h"
#include "records/dynamic_settings_record.h"
#include "records/record_fields.h"
#include "store/byte_order.h"
#include "store/header_layout.h"
#include "tarvexpipedb/pipe_dynamic_settings.h"
#include "tarvexpipedb/pipe_units.h"
#include "tarvexpipedb/pipe_user_tables.h"
#include "tarvexpipedb/text_helpers.h"
#include "text/number_field.h"
#include "translation/settings/settings_translation.h"
#include "units/unit_tables.h"

namespace tarvex {
namespace {

namespace sh = settings_header;
namespace mh = model_header;
using namespace TarvexPipeDb;

constexpr int kOptionBytes[] = {mh::kAnalysisByte850, mh::kAnalysisByte851, mh::kAnalysisByte936};

// A case value counts when it is given and not 0.
bool IsGivenNonZero(float value) { return !std::isnan(value) && value != 0.0f; }

int8_t HeaderByte(int offset) { return static_cast<int8_t>(*HeaderAt(offset)); }
void SetHeaderByte(int offset, int32_t value) { *HeaderAt(offset) = static_cast<uint8_t>(static_cast<int8_t>(value)); }

uint8_t* FirstChainHead(int m) { return HeaderAt(sh::kResponseChainFirst + sh::kResponseChainStride * m); }
uint8_t* SecondChainHead(int m) { return HeaderAt(sh::kResponseChainSecond + sh::kResponseChainStride * m); }
uint8_t* SpectrumKind(int m) { return HeaderAt(sh::kResponseSpectrumKind + 2 * m); }
uint8_t* SpectrumRef(int m) { return HeaderAt(sh::kResponseSpectrumRef + 2 * m); }

float ReadResponseValue() {
  char text[sh::kResponseValueWidth + 1] = {};
  std::memcpy(text, HeaderAt(sh::kResponseValue), sh::kResponseValueWidth);
  return StringToFloat(text);
}

void WriteResponseValue(float value) {
  char text[sh::kResponseValueWidth] = {};
  FormatNumberField(value, text, sizeof text, false);
  std::memcpy(HeaderAt(sh::kResponseValue), text, sizeof text);
}

// The options that the header bytes carry: a negative byte 850 hands the
// choice to byte 851, and a negative 851 to byte 936.
void ReadCombinationOptions(CPipeResponse& response) {
  if (HeaderByte(mh::kAnalysisByte850) < 0) {
    if (HeaderByte(mh::kAnalysisByte851) >= 0)
      response.SetCombinationOption2(HeaderByte(mh::kAnalysisByte851));
    else if (HeaderByte(mh::kAnalysisByte936) >= 0)
      response.SetCombinationOption3(HeaderByte(mh::kAnalysisByte936));
  } else {
    response.SetCombinationOption1(HeaderByte(mh::kAnalysisByte850));
  }
}

void WriteCombinationOptions(const CPipeResponse& response) {
  // A negative byte first takes the configuration's option for new models.
  for (int offset : kOptionBytes)
    if (HeaderByte(offset) < 0) *HeaderAt(offset) = State().defaults.modelHeader[static_cast<size_t>(offset)];
  if (response.GetCombinationOption1() < 0) {
    if (response.GetCombinationOption2() >= 0)
      SetHeaderByte(mh::kAnalysisByte851, response.GetCombinationOption2());
    else if (response.GetCombinationOption3() >= 0)
      SetHeaderByte(mh::kAnalysisByte936, response.GetCombinationOption3());
  } else {
    SetHeaderByte(mh::kAnalysisByte850, response.GetCombinationOption1());
  }
}

// Case m's copy of the spectrum that its reference names: a user spectrum
// for a negative reference, a library spectrum (the named entry at position
// reference - 1) for a positive one, with its second values scaled into the
// input unit system. The chains hold nothing and the kind is 0 when the
// spectrum does not exist.
void WriteCaseSpectrum(const CObjectInventory& inventory, int m, int32_t reference) {
  FreeColumnChain(ReadWord(FirstChainHead(m)));
  FreeColumnChain(ReadWord(SecondChainHead(m)));
  WriteWord(FirstChainHead(m), 0);
  WriteWord(SecondChainHead(m), 0);
  WriteWord(SpectrumKind(m), 0);
  std::vector<ValuePair> rows;
  int kind = 0;
  if (reference < 0) {
    const auto* spectrum = dynamic_cast<const CPipeSpectrumUser*>(
        inventory.GetObjectById(static_cast<int32_t>(-static_cast<int64_t>(reference)), PipeSpectrumUser));
    if (!spectrum) return;
    rows = StoredSpectrumRows(*spectrum);
    kind = spectrum->GetSpectrumKind();
  } else if (reference > 0) {
    LibrarySpectrum spectrum;
    if (!FindLibrarySpectrum(reference - 1, spectrum)) return;
    kind = spectrum.kind;
    const float factor = CurrentUnitFactor(kind == 1 || kind == 3 ? UnitLength : UnitAcceleration, true);
    for (const auto& [h, p] : spectrum.rows) {
      if (static_cast<int>(rows.size()) == CPipeSpectrumUser::kMaxRows) break;
      rows.push_back({static_cast<float>(h), static_cast<float>(p) * factor});
    }
  } else {
    return;
  }
  WriteColumnChains(FirstChainHead(m), SecondChainHead(m), rows);
  WriteWord(SpectrumKind(m), static_cast<int16_t>(kind));
}

}  // namespace

void ReadResponseSettings(CObjectInventory& inventory) {
  if (ReadWord(HeaderAt(sh::kResponseCases[0])) == 0) return;
  auto response = std::make_unique<CPipeResponse>();  // the options start from the header
  CaseValues cases{response->GetResponseA(), response->GetResponseB(), response->GetResponseC()};
  ReadCaseRecords(sh::kResponseCases, cases, ReadBlankAllowedField);
  response->SetResponseA(cases.a);
  response->SetResponseB(cases.b);
  response->SetResponseC(cases.c);
  std::array<int32_t, 3> references{};
  for (int m = 0; m < sh::kCaseCount; ++m) references[static_cast<size_t>(m)] = ReadWord(SpectrumRef(m));
  response->SetSpectrumRefs(references);
  response->SetResponseValue(ReadResponseValue());
  ReadCombinationOptions(*response);
  AddSettingsObject(inventory, std::move(response), kResponseId);
}

void WriteResponseSettings(const CObjectInventory& inventory) {
  const auto* response = SettingsObject<CPipeResponse>(inventory, kResponseId, PipeResponse);
  if (!response) return;
  const CaseValues cases{response->GetResponseA(), response->GetResponseB(), response->GetResponseC()};
  WriteWord(HeaderAt(model_header::kResponseCaseCount),
            static_cast<int16_t>(WriteCaseRecords(sh::kResponseCases, cases, IsGivenNonZero)));
  WriteResponseValue(response->GetResponseValue());
  WriteCombinationOptions(*response);
  for (int m = 0; m < sh::kCaseCount; ++m) {
    const int32_t reference = response->GetSpectrumRefs()[static_cast<size_t>(m)];
    WriteCaseSpectrum(inventory, m, reference);
    WriteWord(SpectrumRef(m), static_cast<int16_t>(reference));
  }
}

}  // namespace tarvex
