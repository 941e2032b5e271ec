// The load combinations in the translations: the combination object made
// and set up when a model is read, the default table built at a save that
// finds none, and SetupLoadCombos.
#include <optional>

#include "modeldb/model_database.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "records/piping_fields.h"
#include "store/row_index.h"
#include "text/ascii.h"
#include "text/blank_text.h"
#include "tarvexpipedb/object_inventory.h"
#include "translation/family_steps.h"
#include "translation/load_combinations/load_case_analysis.h"
#include "translation/load_combinations/load_combination_table.h"
#include "translation/load_combinations/load_combinations.h"

namespace tarvex {
namespace {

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

// Whether the object holds a table of its own: a factor cell that is not
// blank (a new object's cells are empty).
bool HoldsATable(const CPipeLoadCombo& combo) {
  for (int i = 0; i < CLoadBuff::kCombinations; ++i)
    for (int k = 0; k < CLoadBuff::kColumns; ++k)
      if (!IsBlankText(combo.GetFactorCell(i, k))) return true;
  return false;
}

// Whether the buffer's cells are the object's, as SetLoadBuff compares them
// (a blank cell of four spaces is shown, and so given back, empty).
bool SameCells(const CPipeLoadCombo& combo, const CLoadBuff& buffer) {
  for (int i = 0; i < CLoadBuff::kCombinations; ++i)
    for (int k = 0; k < CLoadBuff::kColumns; ++k)
      if (!EqualIgnoringAsciiCase(WithoutTrailingSpaces(CellText(combo.GetFactorCell(i, k))),
                                  WithoutTrailingSpaces(CellText(buffer.factorCells[i][k]))))
        return false;
  return true;
}

}  // namespace

void ReadLoadCombinations(OpenContext& context) {
  if (!LoadCombinationRecord()) return;
  LoadCombinationObject(context.inventory, true);
  SetUpLoadCombinations(context.inventory, false);
}

// A model with rows always leaves a save with a combination record: the
// defaults are built when there is no object, or no record of the right
// type. A table that a host or a document gave the object before the model
// had a record is then taken over the defaults, as SetLoadBuff takes a
// user's edit (the defaults make the record, and analyse the load cases
// whose flags its masks follow): an edited table becomes the user's; one
// that is the defaults changes nothing.
void WriteLoadCombinations(SaveContext& context) {
  if (RowCount() == 0) return;
  CPipeLoadCombo* held = LoadCombinationObject(context.inventory, false);
  if (held && LoadCombinationRecord()) return;
  std::optional<CLoadBuff> given;
  if (held && HoldsATable(*held)) CopyTableToBuffer(*held, given.emplace());
  LoadCombinationObject(context.inventory, true);
  SetUpLoadCombinations(context.inventory, true);
  CPipeLoadCombo* combo = LoadCombinationObject(context.inventory, false);
  if (!given || !combo || SameCells(*combo, *given)) return;
  TakeTableFromBuffer(*combo, *given);
  SetUpLoadCombinations(context.inventory, false);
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
