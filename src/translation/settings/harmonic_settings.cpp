// The harmonic settings: the values in the record of ModelHeader word 900,
// two tables of numbers in the records of words 904 and 906, and two tables
// of integers in the record of word 914 and its next record.
#include <memory>

#include "records/dynamic_settings_record.h"
#include "records/record_fields.h"
#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/record_links.h"
#include "store/record_store.h"
#include "tarvexpipedb/pipe_dynamic_settings.h"
#include "text/number_field.h"
#include "translation/settings/settings_translation.h"

namespace tarvex {
namespace {

namespace sh = settings_header;
namespace cont = continuation_record;
namespace hm = harmonic_settings_record;
using namespace TarvexPipeDb;
using RealTable = std::array<float, hm::kTableSize>;
using IntegerTable = std::array<int32_t, hm::kTableSize>;

constexpr const char* kLabel = "Harmonic";


// Blank fields read as 0.
RealTable ReadRealTable(uint8_t* bytes) {
  RealTable table{};
  for (int k = 0; bytes && k < hm::kTableSize; ++k) table[k] = ReadNumberField(RecordView(bytes), cont::Field(k));
  return table;
}
IntegerTable ReadIntegerTable(uint8_t* bytes) {
  IntegerTable table{};
  for (int k = 0; bytes && k < hm::kTableSize; ++k) table[k] = ReadIntegerField(RecordView(bytes), cont::Field(k));
  return table;
}

void WriteRealTable(uint8_t* bytes, const RealTable& table, bool zeroBlank) {
  for (int k = 0; bytes && k < hm::kTableSize; ++k)
    FormatNumberField(table[k], reinterpret_cast<char*>(bytes + cont::Field(k)), cont::kFieldWidth, zeroBlank);
}
void WriteIntegerTable(uint8_t* bytes, const IntegerTable& table) {
  for (int k = 0; bytes && k < hm::kTableSize; ++k) WriteIntegerField(RecordView(bytes), cont::Field(k), table[k]);
}

}  // namespace

void ReadHarmonicSettings(CObjectInventory& inventory) {
  if (ReadWord(HeaderAt(sh::kHarmonicValues)) == 0) return;
  auto harmonic = std::make_unique<CPipeHarmonicUser>();
  if (uint8_t* bytes = SettingsRecord(sh::kHarmonicValues)) {
    RecordView record(bytes);
    harmonic->SetHarmonicInteger(ReadIntegerField(record, hm::kInteger));
    harmonic->SetHarmonicReal1(ReadNumberField(record, hm::kReal1));
    harmonic->SetHarmonicReal2(ReadNumberField(record, hm::kReal2));
  }
  harmonic->SetRealTable1(ReadRealTable(SettingsRecord(sh::kHarmonicRealTable1)));
  harmonic->SetRealTable2(ReadRealTable(SettingsRecord(sh::kHarmonicRealTable2)));
  uint8_t* integers = SettingsRecord(sh::kHarmonicIntegerTables);
  harmonic->SetIntegerTable1(ReadIntegerTable(integers));
  if (integers)
    harmonic->SetIntegerTable2(ReadIntegerTable(RecordOfType(RecordView(integers).Word(kChainNext), cont::kType)));
  harmonic->SetLabel(kLabel);
  AddSettingsObject(inventory, std::move(harmonic), kHarmonicUserId);
}

void WriteHarmonicSettings(const CObjectInventory& inventory) {
  const auto* harmonic = SettingsObject<CPipeHarmonicUser>(inventory, kHarmonicUserId, PipeHarmonicUser);
  if (!harmonic) return;
  WriteWord(HeaderAt(model_header::kHarmonicPresent), 1);
  if (uint8_t* bytes = SettingsRecordToWrite(sh::kHarmonicValues)) {
    RecordView record(bytes);
    WriteIntegerField(record, hm::kInteger, harmonic->GetHarmonicInteger());
    WriteNumberField(record, hm::kReal1, harmonic->GetHarmonicReal1());
    WriteNumberField(record, hm::kReal2, harmonic->GetHarmonicReal2());
  }
  WriteRealTable(SettingsRecordToWrite(sh::kHarmonicRealTable1), harmonic->GetRealTable1(), true);
  WriteRealTable(SettingsRecordToWrite(sh::kHarmonicRealTable2), harmonic->GetRealTable2(), false);
  uint8_t* integers = SettingsRecordToWrite(sh::kHarmonicIntegerTables);
  if (!integers) return;
  WriteIntegerTable(integers, harmonic->GetIntegerTable1());
  WriteIntegerTable(RecordAtWord(integers + kChainNext, cont::kType), harmonic->GetIntegerTable2());
}

}  // namespace tarvex
