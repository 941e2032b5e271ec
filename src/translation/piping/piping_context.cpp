// The contexts that carry the piping translation from one row to the next.
#include <algorithm>

#include "records/definition_record.h"
#include "records/load_record.h"
#include "records/material_record.h"
#include "records/piping_fields.h"
#include "store/byte_order.h"
#include "store/record_links.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "store/store_counters.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_cnf.h"
#include "tarvexpipedb/pipe_globals.h"
#include "translation/piping/piping_translation.h"

namespace tarvex {
namespace {

// Every name of the type list of `type` with the first record that holds it,
// walked as FindNamedRecord walks: from the head along the next links, ending
// at a missing record and after at most record-count steps.
void AddListedNames(LabelIndex& names, int type) {
  uint8_t* head = TypeListHeadForType(type);
  if (!head) return;
  int index = ReadWord(head);
  for (int steps = 0; steps < RecordCount(); ++steps) {
    uint8_t* bytes = GetRecord(index);
    if (!bytes) return;
    names.AddFirst(ListName(RecordView(bytes)), index);
    index = RecordView(bytes).Word(record_common::kListNext);
  }
}

// The labels a translation of the rows may meet: one per row, and each row
// is a record of its own, so a damaged header's row count beyond the store
// makes no larger table.
size_t RowLabelsToExpect() { return static_cast<size_t>(std::max(0, std::min(RowCount(), RecordCount()))); }

}  // namespace

PipingSettings PipingSettingsOf(const CObjectInventory& inventory) {
  using namespace TarvexPipeDb;
  PipingSettings settings;
  if (auto* globals = dynamic_cast<const CPipeGlobals*>(inventory.GetObjectById(kGlobalsId, PipeGlobals)))
    settings.pipingCode = globals->GetPipingCode();
  if (auto* cnf = dynamic_cast<const CPipeCNF*>(inventory.GetObjectById(kCnfId, PipeCNF)))
    settings.definitionExtras = cnf->GetBendSchedule() == 1;
  return settings;
}

PipingReadContext::PipingReadContext(PipingSettings settings) : settings(settings) {
  lowestRowIds.Reserve(RowLabelsToExpect());
}

PipingWriteContext::PipingWriteContext(PipingSettings settings)
    : settings(settings),
      definitionLabels(definition_record::kLabelLength),
      materialLabels(material_record::kLabelLength),
      loadLabels(load_record::kLabelLength) {
  firstRowIds.Reserve(RowLabelsToExpect());
  AddListedNames(definitionRecords, record_type::kDefinition);
  AddListedNames(materialRecords, record_type::kMaterial);
  AddListedNames(loadRecords, record_type::kLoadCase);
}

}  // namespace tarvex
