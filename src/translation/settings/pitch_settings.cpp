// The pitch settings: eight values in the record of ModelHeader word 940,
// the two values of pitch cases 1-4 in the record of word 942, and the two
// flags in the words 946 and 948 themselves.
#include <cmath>
#include <memory>

#include "records/dynamic_settings_record.h"
#include "records/record_fields.h"
#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/record_store.h"
#include "tarvexpipedb/pipe_dynamic_settings.h"
#include "translation/settings/settings_translation.h"

namespace tarvex {
namespace {

namespace sh = settings_header;
namespace cont = continuation_record;
namespace pr = pitch_record;
using namespace TarvexPipeDb;


bool IsGivenNonZero(float value) { return !std::isnan(value) && value != 0.0f; }

}  // namespace

void ReadPitchSettings(CObjectInventory& inventory) {
  if (ReadWord(HeaderAt(sh::kPitchValues)) == 0) return;
  auto pitch = std::make_unique<CPipePitch>();
  if (uint8_t* bytes = SettingsRecord(sh::kPitchValues)) {
    std::array<float, pr::kValueCount> values = pitch->GetPitchValues();
    for (int k = 0; k < pr::kValueCount; ++k)
      values[static_cast<size_t>(k)] =
          ReadFieldWhenFilled(RecordView(bytes), cont::Field(k), values[static_cast<size_t>(k)], FieldLead::kWhiteSpace);
    pitch->SetPitchValues(values);
  }
  if (uint8_t* bytes = SettingsRecord(sh::kPitchCases)) {
    std::array<float, pr::kCaseCount> first = pitch->GetPitchFirst();
    std::array<float, pr::kCaseCount> second = pitch->GetPitchSecond();
    for (size_t n = 0; n < first.size(); ++n) {
      const int at = static_cast<int>(n);
      first[n] = ReadFieldWhenFilled(RecordView(bytes), pr::First(at), first[n], FieldLead::kWhiteSpace);
      second[n] = ReadFieldWhenFilled(RecordView(bytes), pr::Second(at), second[n], FieldLead::kWhiteSpace);
    }
    pitch->SetPitchFirst(first);
    pitch->SetPitchSecond(second);
  }
  pitch->SetPitchFlag1(ReadWord(HeaderAt(sh::kPitchFlag1)) == 1);
  pitch->SetPitchFlag2(ReadWord(HeaderAt(sh::kPitchFlag2)) == 1);
  AddSettingsObject(inventory, std::move(pitch), kPitchId);
}

void WritePitchSettings(const CObjectInventory& inventory) {
  const auto* pitch = SettingsObject<CPipePitch>(inventory, kPitchId, PipePitch);
  if (!pitch) return;
  if (uint8_t* bytes = SettingsRecordToWrite(sh::kPitchValues))
    for (int k = 0; k < pr::kValueCount; ++k)
      WriteNumberField(RecordView(bytes), cont::Field(k), pitch->GetPitchValues()[static_cast<size_t>(k)]);
  int count = 0;
  uint8_t* cases = SettingsRecordToWrite(sh::kPitchCases);
  for (int n = 0; n < pr::kCaseCount; ++n) {
    const float first = pitch->GetPitchFirst()[static_cast<size_t>(n)];
    const float second = pitch->GetPitchSecond()[static_cast<size_t>(n)];
    if (cases) {
      WriteNumberField(RecordView(cases), pr::First(n), first);
      WriteNumberField(RecordView(cases), pr::Second(n), second);
    }
    if (IsGivenNonZero(first) || IsGivenNonZero(second)) count = n + 1;
  }
  WriteWord(HeaderAt(model_header::kPitchCaseCount), static_cast<int16_t>(count));
  WriteWord(HeaderAt(sh::kPitchFlag1), pitch->IsPitchFlag1() ? 1 : 0);
  WriteWord(HeaderAt(sh::kPitchFlag2), pitch->IsPitchFlag2() ? 1 : 0);
}

}  // namespace tarvex
