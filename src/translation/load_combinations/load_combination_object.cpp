// The combination object (type 29, id 999996) as the combination record and
// the analysed load cases make it: factor cells, case flags, case counts and
// the column layout of the callers' table.
#include <algorithm>

#include "objects/no_type.h"
#include "store/load_combo_record.h"
#include "store/model_state.h"
#include "tarvexpipedb/object_inventory.h"
#include "translation/load_combinations/load_case_analysis.h"
#include "translation/load_combinations/load_combination_table.h"
#include "translation/load_combinations/load_combinations.h"

namespace tarvex {
namespace {

using TarvexPipeDb::kLoadComboId;
using TarvexPipeDb::PipeLoadCombo;

constexpr const char* kUnsetFactor = "    ";

// A group of one case and its width in the caller's table.
struct GroupSteps {
  CaseGroup group;
  int width;
};

// The column positions of the case groups in the caller's table (a running
// position from 1, each group placed after its width), and the layout
// values: columns, 5, rows (combinations + 11), 5, total width.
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

}  // namespace tarvex
