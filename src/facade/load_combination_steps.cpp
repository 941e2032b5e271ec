// The load combinations: the combination object (type 29, id 999996) made
// and set up when a model is read, the default table built at a save that
// finds none, and the exchange with callers through CLoadBuff.
#include <algorithm>
#include <cstring>

#include "facade/family_steps.h"
#include "facade/load_case_analysis.h"
#include "facade/load_combination_table.h"
#include "facade/load_combinations.h"
#include "modeldb/model_database.h"
#include "objects/no_type.h"
#include "store/header_layout.h"
#include "store/load_combo_record.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "store/store_counters.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/text_helpers.h"
#include "text/blank_text.h"
#include "text/ascii.h"

namespace tarvex {
namespace {

using TarvexPipeDb::kLoadComboId;
using TarvexPipeDb::PipeLoadCombo;

constexpr const char* kUnsetFactor = "    ";

// The column positions and widths of the case groups in the caller's table.
struct GroupSteps {
  CaseGroup group;
  int width;  // 0: 11 for up to two cases, else 16
};

void SetGroupLayout(CPipeLoadCombo& combo, const CaseCounts& counts) {
  for (int g = 0; g < kCaseGroups; ++g) combo.SetGroupPosition(g, 0);
  int position = 1;
  int columns = 1;
  int width = 18;
  auto place = [&](CaseGroup group, int cases, int step) {
    position += step;
    combo.SetGroupPosition(static_cast<int>(group), static_cast<int16_t>(position));
    columns += cases;
    width += step;
  };
  auto count = [&counts](CaseGroup group) { return counts[static_cast<size_t>(group)]; };
  for (CaseGroup group : {CaseGroup::kPressure, CaseGroup::kThermal, CaseGroup::kDisplacement, CaseGroup::kSeismic,
                          CaseGroup::kWind, CaseGroup::kResponse})
    if (int n = count(group); n > 0) place(group, n, n <= 2 ? 11 : 16);
  constexpr GroupSteps kSingles[] = {{CaseGroup::kTimeHistory, 9}, {CaseGroup::kHarmonic, 10}, {CaseGroup::kCut, 6}};
  for (const GroupSteps& single : kSingles)
    if (count(single.group) > 0) place(single.group, 1, single.width);
  if (int n = count(CaseGroup::kPitch); n > 0) place(CaseGroup::kPitch, n, n < 2 ? 11 : 5 * n + 1);
  if (count(CaseGroup::kForces) > 0) place(CaseGroup::kForces, 1, 6);
  combo.SetGroupPosition(static_cast<int>(CaseGroup::kBase), 12);
  const int16_t layout[CLoadBuff::kLayoutValues] = {static_cast<int16_t>(columns), 5,
                                                    static_cast<int16_t>(combo.GetCount() + 11), 5,
                                                    static_cast<int16_t>(width)};
  for (int v = 0; v < CLoadBuff::kLayoutValues; ++v) combo.SetLayoutValue(v, layout[v]);
}

void SetRow(CPipeLoadCombo& combo, int combination, const FactorCells& cells) {
  for (int k = 0; k < CLoadBuff::kColumns; ++k) combo.SetFactorCell(combination, k, cells[k]);
}

void GetRow(const CPipeLoadCombo& combo, int combination, FactorCells& cells) {
  for (int k = 0; k < CLoadBuff::kColumns; ++k) SetCellText(cells[k], combo.GetFactorCell(combination, k));
}

// A factor text read as a decimal number (in the "C" locale): its leading
// number, 0 when it has none.
float FactorValue(const std::string& text) { return IsBlankText(text.c_str()) ? 0.0f : StringToFloat(text.c_str()); }

// The analysis runs over the keyed data of the model file: the database is
// opened for it when none is, and closed again after.
class DatabaseForAnalysis {
 public:
  DatabaseForAnalysis() : opened_(State().modelDatabase < 0 && !State().modelBasePath.empty()) {
    if (opened_) OpenModelDatabase();
  }
  ~DatabaseForAnalysis() {
    if (opened_ && State().modelDatabase >= 0) CloseModelDatabase();
  }
  DatabaseForAnalysis(const DatabaseForAnalysis&) = delete;
  DatabaseForAnalysis& operator=(const DatabaseForAnalysis&) = delete;

 private:
  bool opened_;
};

}  // namespace

CPipeLoadCombo* LoadCombinationObject(CObjectInventory& inventory, bool make) {
  auto* combo = dynamic_cast<CPipeLoadCombo*>(inventory.GetObjectById(kLoadComboId, PipeLoadCombo));
  if (!combo && make) {
    inventory.CreateNewObject(PipeLoadCombo, kLoadComboId, kNoType);
    combo = dynamic_cast<CPipeLoadCombo*>(inventory.GetObjectById(kLoadComboId, PipeLoadCombo));
  }
  return combo;
}

void RefreshLoadCombinationObject(CPipeLoadCombo& combo) {
  uint8_t* bytes = LoadCombinationRecord();
  const CaseCounts counts = ModelCaseCounts();
  const int count = bytes ? StoredCombinationCount(RecordView(bytes)) : 0;
  combo.SetCount(count);
  FactorCells cells;
  for (int i = 0; i < CLoadBuff::kCombinations; ++i) {
    if (bytes && i < count) {
      ReadFactorCells(RecordView(bytes), i, counts, cells);
    } else {
      for (auto& cell : cells) SetCellText(cell, kUnsetFactor);
      if (bytes) ClearEntry(RecordView(bytes), i);
    }
    SetRow(combo, i, cells);
  }
  // A damaged count is kept to the twelve entries the record has room for.
  if (bytes) RecordView(bytes).SetByte(load_combo_record::kCount, static_cast<uint8_t>(count));
  for (int n = 0; n < CLoadBuff::kGroups; ++n) {
    combo.SetThermalCaseFlag(n, State().thermalCaseFlags[static_cast<size_t>(n)]);
    combo.SetPressureCaseFlag(n, State().pressureCaseFlags[static_cast<size_t>(n)]);
    combo.SetCaseCount(n, static_cast<int16_t>(std::min(counts[static_cast<size_t>(n)], 32767)));
  }
  SetGroupLayout(combo, counts);
}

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

void ReadLoadCombinations(OpenContext& context) {
  if (!LoadCombinationRecord()) return;
  LoadCombinationObject(context.inventory, true);
  SetUpLoadCombinations(context.inventory, false);
}

// A model with rows always leaves a save with a combination record: the
// defaults are built when there is no object, or no record of the right
// type, even where a host made the object itself.
void WriteLoadCombinations(SaveContext& context) {
  if (RowCount() == 0) return;
  if (LoadCombinationObject(context.inventory, false) && LoadCombinationRecord()) return;
  LoadCombinationObject(context.inventory, true);
  SetUpLoadCombinations(context.inventory, true);
}

void SetUpLoadCombinations(CObjectInventory& inventory, bool rebuild) {
  if (rebuild)
    if (uint8_t* bytes = LoadCombinationRecord()) SetRegenerateFlag(RecordView(bytes), true);
  {
    DatabaseForAnalysis database;
    if (!BuildDefaultCombinations()) {
      RecountTypeLists();
      AnalyseLoadCases();
    }
  }
  CPipeLoadCombo* combo = LoadCombinationObject(inventory, true);
  if (!combo) return;
  RefreshLoadCombinationObject(*combo);
  inventory.UpdatePipeObject(combo);
}

}  // namespace tarvex
