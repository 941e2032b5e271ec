// The time-history load settings: three integers and two numbers in the
// record of ModelHeader word 892, three factors with their function names in
// the record of word 894. An integer without a value is stored as nine zero
// bytes, a number without one as a blank field; both read back as no value.
#include <memory>
#include <string>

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
namespace hl = history_load_record;
using namespace TarvexPipeDb;

using IntegerGet = int32_t (CPipeHistoryLoad::*)() const;
using IntegerSet = void (CPipeHistoryLoad::*)(int32_t);
struct IntegerMember {
  IntegerGet get;
  IntegerSet set;
};
constexpr IntegerMember kIntegers[] = {
    {&CPipeHistoryLoad::GetHistoryInt1, &CPipeHistoryLoad::SetHistoryInt1},
    {&CPipeHistoryLoad::GetHistoryInt2, &CPipeHistoryLoad::SetHistoryInt2},
    {&CPipeHistoryLoad::GetHistoryInt3, &CPipeHistoryLoad::SetHistoryInt3},
};


void ReadValues(RecordView record, CPipeHistoryLoad& settings) {
  for (size_t n = 0; n < std::size(kIntegers); ++n)
    if (record.Byte(hl::kIntegers[n]) != 0) (settings.*kIntegers[n].set)(ReadIntegerField(record, hl::kIntegers[n]));
  settings.SetHistoryReal1(ReadFieldWhenFilled(record, hl::kReal1, settings.GetHistoryReal1(), FieldLead::kSpace));
  settings.SetHistoryReal2(ReadFieldWhenFilled(record, hl::kReal2, settings.GetHistoryReal2(), FieldLead::kSpace));
}

void ReadFactors(RecordView record, CPipeHistoryLoad& settings) {
  std::array<float, 3> factors = settings.GetHistoryFactors();
  for (int n = 0; n < CPipeHistoryLoad::kHistoryNameCount; ++n) {
    float& factor = factors[static_cast<size_t>(n)];
    factor = ReadFieldWhenFilled(record, hl::Factor(n), factor, FieldLead::kSpace);
    settings.SetHistoryName(n, ReadShortText(record, hl::Name(n), hl::kNameWidth).c_str());
  }
  settings.SetHistoryFactors(factors);
}

}  // namespace

void ReadHistoryLoadSettings(CObjectInventory& inventory) {
  if (ReadWord(HeaderAt(sh::kHistoryLoadValues)) == 0) return;
  auto settings = std::make_unique<CPipeHistoryLoad>();
  if (uint8_t* values = SettingsRecord(sh::kHistoryLoadValues)) ReadValues(RecordView(values), *settings);
  if (uint8_t* factors = SettingsRecord(sh::kHistoryLoadFactors)) ReadFactors(RecordView(factors), *settings);
  AddSettingsObject(inventory, std::move(settings), kHistoryLoadId);
}

void WriteHistoryLoadSettings(const CObjectInventory& inventory) {
  const auto* settings = SettingsObject<CPipeHistoryLoad>(inventory, kHistoryLoadId, PipeHistoryLoad);
  if (!settings) return;
  WriteWord(HeaderAt(model_header::kTimeHistoryPresent), 1);
  if (uint8_t* bytes = SettingsRecordToWrite(sh::kHistoryLoadValues)) {
    RecordView record(bytes);
    for (size_t n = 0; n < std::size(kIntegers); ++n) {
      const int32_t value = (settings->*kIntegers[n].get)();
      if (value == CPipeHistoryLoad::kNoIntegerValue)
        ClearField(record, hl::kIntegers[n]);
      else
        WriteIntegerField(record, hl::kIntegers[n], value);
    }
    WriteNumberField(record, hl::kReal1, settings->GetHistoryReal1());
    WriteNumberField(record, hl::kReal2, settings->GetHistoryReal2());
  }
  if (uint8_t* bytes = SettingsRecordToWrite(sh::kHistoryLoadFactors)) {
    RecordView record(bytes);
    for (int n = 0; n < CPipeHistoryLoad::kHistoryNameCount; ++n) {
      WriteNumberField(record, hl::Factor(n), settings->GetHistoryFactors()[static_cast<size_t>(n)]);
      record.SetText(hl::Name(n), hl::kNameWidth,
                     std::string(settings->GetHistoryName(n)).substr(0, hl::kNameWidth - 1));
    }
  }
}

}  // namespace tarvex
