// What the next save cannot keep of the model in hand (the translation's
// save-loss step, translation/family_steps.h).
#include "tarvexpipedb/tarvex_pipe_db.h"
#include "translation/family_steps.h"

std::vector<TarvexPipeDb::SaveLoss> CTarvexPipeDb::FindSaveLosses() const {
  return inventory_ ? tarvex::FindSaveLosses(*inventory_) : std::vector<TarvexPipeDb::SaveLoss>{};
}
