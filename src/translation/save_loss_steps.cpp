// What the next save cannot keep of the model in hand: the rows a save
// writes and what they name, then the finders of each family, then the
// cuts that setters made and no finder told of.
#include <utility>

#include "objects/held_object.h"
#include "objects/save_loss_scan.h"
#include "objects/text_cuts.h"
#include "store/header_layout.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_row.h"
#include "translation/element_data/element_data_translation.h"
#include "translation/family_steps.h"
#include "translation/header/header_translation.h"
#include "translation/piping/piping_translation.h"
#include "translation/settings/settings_translation.h"

namespace tarvex {
namespace {

using namespace TarvexPipeDb;

SaveLossScan ScanOf(const CObjectInventory& inventory) {
  SaveLossScan scan{inventory, {}, {}, {}};
  for (auto it = inventory.Begin(PipeComment); it != inventory.End(PipeComment); ++it)
    if ((*it)->GetType() == PipeComment) scan.comments[(*it)->GetId()] = *it;
  for (auto it = inventory.Begin(PipeRow); it != inventory.End(PipeRow); ++it) {
    const auto* row = dynamic_cast<const CPipeRow*>(*it);
    if (!row || row->GetId() < 1 || row->GetId() > kMaxRows || scan.comments.count(row->GetId())) continue;
    scan.rows.push_back(row);
    const RowSharedObjects shared = SharedObjectsOf(*row, inventory);
    if (shared.definition) scan.named.insert({PipeDef, shared.definition->GetId()});
    if (shared.material) scan.named.insert({PipeMaterial, shared.material->GetId()});
    if (shared.loadCase) scan.named.insert({PipeLoad, shared.loadCase->GetId()});
    if (HeldObject<CPipeCenter>(inventory, row->GetCenterId(), PipeCenter))
      scan.named.insert({PipeCenter, row->GetCenterId()});
    for (int slot = 1; slot <= 3; ++slot)
      if (WritableItem(inventory, row->GetExtraDataId(slot)))
        scan.named.insert({PipeExtraData, row->GetExtraDataId(slot)});
  }
  return scan;
}

// The cuts setters made that no family's finder has told of (labels, the
// project texts, configuration lines, factor cells).
void FindSetterCuts(const CObjectInventory& inventory, SaveLossList& losses) {
  for (TarvexPipeTypes set : {PipeGlobals, PipeDef, PipeMaterial, PipeLoad, PipeExtraData})
    for (auto it = inventory.Begin(set); it != inventory.End(set); ++it)
      for (const TextCut& cut : CutsOf(**it))
        if (!losses.Names(**it, cut.member))
          losses.Add(**it, cut.member, LossCut,
                     "its " + cut.member + " " + QuotedText(cut.given) + " was cut to its first " +
                         std::to_string(cut.capacity) + " characters when it was set");
}

}  // namespace

std::vector<SaveLoss> FindSaveLosses(const CObjectInventory& inventory) {
  const SaveLossScan scan = ScanOf(inventory);
  SaveLossList losses;
  FindRowLosses(scan, losses);
  FindRepeatedLabelLosses(scan, losses);
  FindSectionLosses(scan, losses);
  FindElementDataLosses(scan, losses);
  FindReducerWeightLosses(scan, losses);
  FindHeaderLosses(scan, losses);
  FindUserTableLosses(scan, losses);
  FindSettingsLosses(scan, losses);
  FindSetterCuts(inventory, losses);
  return std::move(losses).Sorted();
}

}  // namespace tarvex
