// The stored labels of definitions, materials and load cases as a save gives
// them, and their whole labels kept in the model database.
#include "modeldb/whole_labels.h"
#include "records/definition_record.h"
#include "records/load_record.h"
#include "records/material_record.h"
#include "store/header_layout.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_row.h"
#include "translation/piping/piping_translation.h"

namespace tarvex {
namespace {

template <class Object>
void Ask(StoredLabels& labels, const Object* object) {
  if (object) labels.For(*object);
}

void KeepAll(const StoredLabels& labels, NumberedFamily family) {
  for (const StoredLabels::Assigned& assigned : labels.All()) KeepWholeLabel(family, assigned.stored, assigned.label);
}

}  // namespace

StoredLabelPlan PlanStoredLabels(const CObjectInventory& inventory) {
  StoredLabelPlan plan{StoredLabels(definition_record::kLabelLength), StoredLabels(material_record::kLabelLength),
                       StoredLabels(load_record::kLabelLength)};
  // The save writes the rows of the general set in id order, at positions
  // 1 .. 9999 only.
  for (auto it = inventory.Begin(); it != inventory.End(); ++it) {
    const auto* row = dynamic_cast<const CPipeRow*>(*it);
    if (!row || row->GetId() < 1 || row->GetId() > kMaxRows) continue;
    const RowSharedObjects shared = SharedObjectsOf(*row, inventory);
    Ask(plan.definitions, shared.definition);
    Ask(plan.materials, shared.material);
    Ask(plan.loadCases, shared.loadCase);
  }
  return plan;
}

void KeepWholeLabels(const PipingWriteContext& context) {
  KeepAll(context.definitionLabels, NumberedFamily::kDefinitionLabel);
  KeepAll(context.materialLabels, NumberedFamily::kMaterialLabel);
  KeepAll(context.loadLabels, NumberedFamily::kLoadLabel);
}

}  // namespace tarvex
