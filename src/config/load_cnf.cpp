/*
 * Swaps the inventory's configuration object for a newly read one, then passes the company name
 * on.
 */
#include "config/load_cnf.h"

#include <memory>

#include "config/cnf_object.h"
#include "store/model_state.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_globals.h"

namespace tarvex {

void LoadCnf(CObjectInventory* inventory, const char* cnfFileName) {
  if (inventory == nullptr) return;
  inventory->RemoveObject(TarvexPipeDb::PipeCNF, TarvexPipeDb::kCnfId);
  std::unique_ptr<CPipeCNF> cnf = MakeCnfObject(cnfFileName, State());
  // The inventory owns the object only once AddObject succeeds; otherwise the unique_ptr deletes
  // it.
  if (inventory->AddObject(cnf.get())) cnf.release();

  CPipeObject* held = inventory->GetObjectById(TarvexPipeDb::kGlobalsId, TarvexPipeDb::PipeGlobals);
  if (auto* globals = dynamic_cast<CPipeGlobals*>(held)) {
    // The name was set by the read above, so this step must follow it.
    globals->SetCompanyName(State().config.companyName.c_str());  // keeps at most 63 characters
    inventory->UpdatePipeObject(globals);
  }
}

}  // namespace tarvex
