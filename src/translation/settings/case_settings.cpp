// The seismic and wind cases: three cases each, one continuation record per
// case named by the ModelHeader words 692-696 (seismic) and 698-702 (wind);
// the wind settings add their option (word 708) and the wind profile, two
// chains from the words 704 and 706. The response cases share the case
// records' layout.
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
using namespace TarvexPipeDb;

bool IsNonZero(float value) { return value != 0.0f; }

}  // namespace

int WriteCaseRecords(const int (&words)[3], const CaseValues& cases, bool (*counts)(float)) {
  int count = 0;
  for (size_t m = 0; m < 3; ++m) {
    if (uint8_t* bytes = SettingsRecordToWrite(words[m])) {
      RecordView record(bytes);
      WriteNumberField(record, case_record::kA, cases.a[m]);
      WriteNumberField(record, case_record::kB, cases.b[m]);
      WriteNumberField(record, case_record::kC, cases.c[m]);
    }
    if (counts(cases.a[m]) || counts(cases.b[m]) || counts(cases.c[m])) count = static_cast<int>(m) + 1;
  }
  return count;
}

void ReadCaseRecords(const int (&words)[3], CaseValues& cases, float (*read)(RecordView, int)) {
  for (size_t m = 0; m < 3; ++m) {
    uint8_t* bytes = SettingsRecord(words[m]);
    if (!bytes) continue;
    RecordView record(bytes);
    cases.a[m] = read(record, case_record::kA);
    cases.b[m] = read(record, case_record::kB);
    cases.c[m] = read(record, case_record::kC);
  }
}

void ReadSeismicSettings(CObjectInventory& inventory) {
  if (ReadWord(HeaderAt(model_header::kSeismicCaseCount)) == 0) return;
  auto seismic = std::make_unique<CPipeSeismic>();
  CaseValues cases{seismic->GetSeismicA(), seismic->GetSeismicB(), seismic->GetSeismicC()};
  ReadCaseRecords(sh::kSeismicCases, cases, ReadNumberField);
  seismic->SetSeismicA(cases.a);
  seismic->SetSeismicB(cases.b);
  seismic->SetSeismicC(cases.c);
  AddSettingsObject(inventory, std::move(seismic), kSeismicId);
}

void WriteSeismicSettings(const CObjectInventory& inventory) {
  const auto* seismic = SettingsObject<CPipeSeismic>(inventory, kSeismicId, PipeSeismic);
  if (!seismic) return;
  const CaseValues cases{seismic->GetSeismicA(), seismic->GetSeismicB(), seismic->GetSeismicC()};
  WriteWord(HeaderAt(model_header::kSeismicCaseCount), static_cast<int16_t>(WriteCaseRecords(sh::kSeismicCases, cases, IsNonZero)));
}

void ReadWindSettings(CObjectInventory& inventory) {
  auto wind = std::make_unique<CPipeWind>();
  CaseValues cases{wind->GetWindA(), wind->GetWindB(), wind->GetWindC()};
  ReadCaseRecords(sh::kWindCases, cases, ReadNumberField);
  wind->SetWindA(cases.a);
  wind->SetWindB(cases.b);
  wind->SetWindC(cases.c);
  wind->SetWindOption(ReadWord(HeaderAt(sh::kWindOption)));
  std::array<float, CPipeWind::kProfileSize> first = wind->GetProfileFirst();
  std::array<float, CPipeWind::kProfileSize> second = wind->GetProfileSecond();
  const std::vector<ValuePair> pairs = ReadColumnChains(ReadWord(HeaderAt(sh::kWindProfileFirst)),
                                                        ReadWord(HeaderAt(sh::kWindProfileSecond)), wind_profile::kMaxPairs);
  for (size_t i = 0; i < pairs.size(); ++i) {
    first[i] = pairs[i].first;
    second[i] = pairs[i].second;
  }
  wind->SetProfileFirst(first);
  wind->SetProfileSecond(second);
  AddSettingsObject(inventory, std::move(wind), kWindId);
}

void WriteWindSettings(const CObjectInventory& inventory) {
  const auto* wind = SettingsObject<CPipeWind>(inventory, kWindId, PipeWind);
  if (!wind) return;
  const CaseValues cases{wind->GetWindA(), wind->GetWindB(), wind->GetWindC()};
  WriteWord(HeaderAt(model_header::kWindCaseCount), static_cast<int16_t>(WriteCaseRecords(sh::kWindCases, cases, IsNonZero)));
  WriteWord(HeaderAt(sh::kWindOption), static_cast<int16_t>(wind->GetWindOption()));
  // The profile is always stored as its first 20 pairs.
  std::vector<ValuePair> pairs;
  for (size_t i = 0; i < wind_profile::kMaxPairs; ++i)
    pairs.push_back({wind->GetProfileFirst()[i], wind->GetProfileSecond()[i]});
  const bool fresh = !SettingsRecord(sh::kWindProfileFirst);
  WriteProfileChains(HeaderAt(sh::kWindProfileFirst), HeaderAt(sh::kWindProfileSecond), pairs, fresh);
}

}  // namespace tarvex
