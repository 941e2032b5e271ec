// The rows' part of the translations: rows and comments with the
// definitions, materials, load cases, bend centres and element data they
// name. Until rows are translated these steps leave the row records, the
// type lists and the row index exactly as they are, so rows survive a save.
#include "facade/element_data_translation.h"
#include "facade/family_steps.h"

namespace tarvex {

void ReadRowPosition(OpenContext&, int) {}

void ReleaseOldRowRecords(SaveContext&) {}

int WriteRowPosition(SaveContext&, CPipeObject&) { return 0; }

void FreeRowPositionsAbove(SaveContext&) {}

void UpdateAnalysisValuesAt(CObjectInventory& inventory, int position) {
  UpdateSupportAnalysisValues(position, inventory);
}

}  // namespace tarvex
