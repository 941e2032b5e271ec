// The table of load combinations to and from the callers' buffer
// (CLoadBuff): an edit that changes a factor's value, or the number of
// combinations, makes the table the user's.
#include <string>

#include "store/load_combo_record.h"
#include "store/store_counters.h"
#include "tarvexpipedb/text_helpers.h"
#include "text/ascii.h"
#include "text/blank_text.h"
#include "translation/load_combinations/load_combination_table.h"
#include "translation/load_combinations/load_combinations.h"

namespace tarvex {
namespace {

void GetRow(const CPipeLoadCombo& combo, int combination, FactorCells& cells) {
  for (int k = 0; k < CLoadBuff::kColumns; ++k) SetCellText(cells[k], combo.GetFactorCell(combination, k));
}

// A factor text read as a decimal number (in the "C" locale): its leading
// number, 0 when it has none.
float FactorValue(const std::string& text) { return IsBlankText(text.c_str()) ? 0.0f : StringToFloat(text.c_str()); }

}  // namespace

int CopyTableToBuffer(const CPipeLoadCombo& combo, CLoadBuff& buffer) {
  for (int i = 0; i < CLoadBuff::kCombinations; ++i)
    for (int k = 0; k < CLoadBuff::kColumns; ++k) SetCellText(buffer.factorCells[i][k], combo.GetFactorCell(i, k));
  for (int n = 0; n < CLoadBuff::kGroups; ++n) {
    buffer.groupPositions[n] = combo.GetGroupPosition(n);
    buffer.caseCounts[n] = combo.GetCaseCount(n);
    buffer.thermalCaseFlags[n] = combo.GetThermalCaseFlag(n);
    buffer.pressureCaseFlags[n] = combo.GetPressureCaseFlag(n);
  }
  for (int v = 0; v < CLoadBuff::kLayoutValues; ++v) buffer.layoutValues[v] = combo.GetLayoutValue(v);
  return combo.GetCount();
}

bool TakeTableFromBuffer(CPipeLoadCombo& combo, const CLoadBuff& buffer) {
  int count = 0;
  bool changed = false;
  for (int i = 0; i < CLoadBuff::kCombinations; ++i) {
    for (int k = 0; k < CLoadBuff::kColumns; ++k) {
      const std::string stored = CellText(combo.GetFactorCell(i, k));
      const std::string given = CellText(buffer.factorCells[i][k]);
      if (!EqualIgnoringAsciiCase(stored, given)) {
        if (FactorValue(stored) != FactorValue(given)) changed = true;
        combo.SetFactorCell(i, k, given.c_str());
      }
      if (!IsBlankText(given.c_str())) count = i + 1;
    }
  }
  combo.SetCount(count);
  for (int n = 0; n < CLoadBuff::kGroups; ++n) {
    combo.SetGroupPosition(n, buffer.groupPositions[n]);
    combo.SetCaseCount(n, buffer.caseCounts[n]);
    combo.SetThermalCaseFlag(n, buffer.thermalCaseFlags[n]);
    combo.SetPressureCaseFlag(n, buffer.pressureCaseFlags[n]);
  }
  for (int v = 0; v < CLoadBuff::kLayoutValues; ++v) combo.SetLayoutValue(v, buffer.layoutValues[v]);
  RaiseModelChangeCount();

  uint8_t* bytes = LoadCombinationRecord();
  if (!bytes) return changed;
  RecordView record(bytes);
  if (changed || StoredCombinationCount(record) != count) SetRegenerateFlag(record, false);
  record.SetByte(load_combo_record::kCount, static_cast<uint8_t>(count));
  FactorCells cells;
  for (int i = 0; i < CLoadBuff::kCombinations; ++i) {
    if (i >= count) {
      ClearEntry(record, i);
      continue;
    }
    GetRow(combo, i, cells);
    WriteFactorCells(record, i, cells);
    RaiseModelChangeCount();
  }
  return changed;
}

}  // namespace tarvex

// The combination object's own exchange with the callers' buffer: defined
// here, beside the record side of the table that SetLoadBuff writes.
int CPipeLoadCombo::GetLoadBuff(CLoadBuff* buffer) const {
  return buffer ? tarvex::CopyTableToBuffer(*this, *buffer) : 0;
}

bool CPipeLoadCombo::SetLoadBuff(const CLoadBuff* buffer) {
  return buffer && tarvex::TakeTableFromBuffer(*this, *buffer);
}
