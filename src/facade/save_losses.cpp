// CTarvexPipeDb::FindSaveLosses: what the next save cannot keep of the model
// in hand, from the finders of each family (save_loss_scan.h).
#include <set>

#include "facade/element_data_translation.h"
#include "facade/piping_fields.h"
#include "facade/save_loss_scan.h"
#include "objects/text_cuts.h"
#include "store/header_layout.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_row.h"
#include "tarvexpipedb/tarvex_pipe_db.h"

using namespace TarvexPipeDb;

namespace tarvex {

SaveLossScan::SaveLossScan(const CObjectInventory& held) : inventory(held), settings(PipingSettingsOf(held)) {
  std::set<int32_t> commentPositions;
  for (auto it = held.Begin(PipeComment); it != held.End(PipeComment); ++it)
    if ((*it)->GetType() == PipeComment) commentPositions.insert((*it)->GetId());
  for (auto it = held.Begin(PipeRow); it != held.End(PipeRow); ++it) {
    const auto* row = dynamic_cast<const CPipeRow*>(*it);
    if (!row || row->GetId() < 1 || row->GetId() > kMaxRows || commentPositions.count(row->GetId())) continue;
    rows.push_back(row);
    const RowSharedObjects shared = SharedObjectsOf(*row, held);
    if (shared.definition) named.insert({PipeDef, shared.definition->GetId()});
    if (shared.material) named.insert({PipeMaterial, shared.material->GetId()});
    if (shared.loadCase) named.insert({PipeLoad, shared.loadCase->GetId()});
    if (HeldObject<CPipeCenter>(held, row->GetCenterId(), PipeCenter)) named.insert({PipeCenter, row->GetCenterId()});
    for (int slot = 1; slot <= 3; ++slot)
      if (WritableItem(held, row->GetExtraDataId(slot))) named.insert({PipeExtraData, row->GetExtraDataId(slot)});
  }
}

bool SaveLossScan::IsNamedByRows(TarvexPipeTypes type, int32_t id) const { return named.count({type, id}) > 0; }

std::string GivenText(const CPipeObject& object, const std::string& member, const char* held) {
  return CutTextOf(object, member).value_or(held);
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

}  // namespace tarvex

std::vector<SaveLoss> CTarvexPipeDb::FindSaveLosses() const {
  if (!inventory_) return {};
  const tarvex::SaveLossScan scan(*inventory_);
  tarvex::SaveLossList losses;
  tarvex::FindRowLosses(scan, losses);
  tarvex::FindSectionLosses(scan, losses);
  tarvex::FindElementDataLosses(scan, losses);
  tarvex::FindReducerWeightLosses(scan, losses);
  tarvex::FindSettingsLosses(scan, losses);
  tarvex::FindUserTableLosses(scan, losses);
  tarvex::FindSetterCuts(*inventory_, losses);
  return std::move(losses).Sorted();
}
