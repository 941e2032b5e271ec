// The rows' part of the translations: rows and comments with the
// definitions, materials, load cases, bend centres and element data they
// name (piping_translation.h), and the row index around them.
#include "store/record_store.h"
#include "store/row_index.h"
#include "tarvexpipedb/pipe_comment.h"
#include "tarvexpipedb/pipe_row.h"
#include "translation/element_data/element_data_translation.h"
#include "translation/family_steps.h"
#include "translation/piping/piping_translation.h"

namespace tarvex {

void ReadRowPosition(OpenContext& context, int position) {
  if (!context.rows) context.rows.emplace(PipingSettingsOf(context.inventory));
  ReadRowOrComment(position, context.inventory, *context.rows);
}

void ReleaseOldRowRecords(SaveContext& context) {
  ReleaseElementDataTypeLists();
  ReleaseRowRecords();
  ReleaseStrayRecords();
  context.rows.emplace(PipingSettingsOf(context.inventory));
}

int WriteRowPosition(SaveContext& context, CPipeObject& object) {
  if (!context.rows) context.rows.emplace(PipingSettingsOf(context.inventory));
  if (auto* row = dynamic_cast<CPipeRow*>(&object)) return WriteRow(*row, context.inventory, *context.rows);
  if (auto* comment = dynamic_cast<CPipeComment*>(&object)) return WriteComment(*comment);
  return 0;
}

void KeepWholeLabels(SaveContext& context) {
  if (context.rows) KeepWholeLabels(*context.rows);
}

void FreeRowPositionsAbove(SaveContext& context) {
  int highest = context.highestPositionWritten;
  for (int position = highest + 1; position <= RowCount(); ++position) {
    FreeRecord(RowIndexEntry(position));
    SetRowIndexEntry(position, 0);
  }
  StoreRowCount(highest);
}

void UpdateAnalysisValuesAt(CObjectInventory& inventory, int position) {
  UpdateRowAnalysisWords(position, inventory);
  UpdateSupportAnalysisValues(position, inventory);
}

}  // namespace tarvex
