// The load combinations in the translations: the combination object made
// and set up when a model is read, the default table built at a save that
// finds none, and SetupLoadCombos.
#include "modeldb/model_database.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/row_index.h"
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

}  // namespace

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
