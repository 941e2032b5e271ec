// User spectra: a list of spectrum records ('?') from ModelHeader word 930,
// linked through byte 12, each with the chains of its two columns. Spectra
// are numbered 1, 2, ... in list order, and written in id order up to the
// first missing id.
#include <memory>
#include <set>
#include <string>

#include "records/column_chains.h"
#include "records/record_fields.h"
#include "records/user_table_record.h"
#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/record_store.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_user_tables.h"
#include "translation/settings/settings_translation.h"

namespace tarvex {
namespace {

namespace spectrum = user_spectrum_record;

const CPipeSpectrumUser* SpectrumWithId(const CObjectInventory& inventory, int32_t id) {
  return dynamic_cast<const CPipeSpectrumUser*>(inventory.GetObjectById(id, TarvexPipeDb::PipeSpectrumUser));
}

std::unique_ptr<CPipeSpectrumUser> SpectrumFrom(RecordView record) {
  auto spectrum = std::make_unique<CPipeSpectrumUser>();
  spectrum->SetLabel(ReadShortText(record, spectrum::kLabel, spectrum::kLabelWidth).c_str());
  spectrum->SetSpectrumKind(static_cast<int8_t>(record.Byte(spectrum::kKind)));
  const std::vector<ValuePair> rows =
      ReadColumnChains(record.Word(spectrum::kFirstColumn), record.Word(spectrum::kSecondColumn), CPipeSpectrumUser::kMaxRows);
  for (size_t row = 0; row < rows.size(); ++row) {
    spectrum->SetFirstColumn(static_cast<int>(row), rows[row].first);
    spectrum->SetSecondColumn(static_cast<int>(row), rows[row].second);
  }
  return spectrum;
}

void FillSpectrumRecord(RecordView record, const CPipeSpectrumUser& spectrum) {
  record.SetType(spectrum::kType);
  record.SetByte(spectrum::kKind, static_cast<uint8_t>(static_cast<int8_t>(spectrum.GetSpectrumKind())));
  record.SetText(spectrum::kLabel, spectrum::kLabelWidth, std::string(spectrum.GetLabel()).substr(0, spectrum::kLabelLength));
  const std::vector<ValuePair> rows = StoredSpectrumRows(spectrum);
  WriteColumnChains(record.Bytes() + spectrum::kFirstColumn, record.Bytes() + spectrum::kSecondColumn, rows);
}

// The spectra of the list from `index` on that were not written again (the
// model has no spectra with those numbers any more), with their columns:
// left in the store, nothing would reach them in the saved model.
void FreeSpectraFrom(int index, const std::set<int>& written) {
  std::set<int> met;
  while (RecordOfType(index, spectrum::kType) && !written.contains(index) && met.insert(index).second) {
    RecordView record(GetRecord(index));
    const int next = record.Word(spectrum::kNextSpectrum);
    FreeColumnChain(record.Word(spectrum::kFirstColumn));
    FreeColumnChain(record.Word(spectrum::kSecondColumn));
    FreeRecord(index);
    index = next;
  }
}

}  // namespace

std::vector<ValuePair> StoredSpectrumRows(const CPipeSpectrumUser& spectrum) {
  std::vector<ValuePair> rows;
  for (int row = 0; row < static_cast<int>(spectrum.GetRowCount()); ++row)
    rows.push_back({spectrum.GetFirstColumn(row), spectrum.GetSecondColumn(row)});
  return rows;
}

void ReadUserSpectra(CObjectInventory& inventory) {
  std::set<int> met;
  int32_t id = 1;
  int index = ReadWord(HeaderAt(settings_header::kUserSpectra));
  while (RecordOfType(index, spectrum::kType) && !met.contains(index)) {
    met.insert(index);
    RecordView record(GetRecord(index));
    std::unique_ptr<CPipeSpectrumUser> spectrum = SpectrumFrom(record);
    spectrum->SetId(id++);
    if (inventory.AddObject(spectrum.get())) spectrum.release();
    index = record.Word(spectrum::kNextSpectrum);
  }
}

void WriteUserSpectra(const CObjectInventory& inventory) {
  uint8_t* link = HeaderAt(settings_header::kUserSpectra);
  std::set<int> used;  // a damaged list that runs back into itself gets new records
  for (int32_t id = 1; const CPipeSpectrumUser* spectrum = SpectrumWithId(inventory, id); ++id) {
    if (used.contains(ReadWord(link))) WriteWord(link, 0);
    uint8_t* bytes = RecordAtWord(link, spectrum::kType);
    if (!bytes) return;
    used.insert(ReadWord(link));
    FillSpectrumRecord(RecordView(bytes), *spectrum);
    link = bytes + spectrum::kNextSpectrum;
  }
  // The list ends at the last spectrum written; with none, the header names
  // none, so that spectra removed from the model do not come back.
  FreeSpectraFrom(ReadWord(link), used);
  WriteWord(link, 0);
}

}  // namespace tarvex
