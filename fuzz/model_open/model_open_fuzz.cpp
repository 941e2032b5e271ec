// Opens bytes as a model file the way a host opens one, without a keyed
// database beside it: the reader, then the translation of the header, the
// rows with their definitions, materials, load cases, centres, comments and
// element data, the view settings, the user tables, the dynamic settings and
// the load combinations into objects. The prompt answers Yes and No in turn.
// Nothing may read or write outside the store or the objects, and no walk
// may loop.
#include <cstdint>
#include <cstdlib>

#include "fuzz_model_bytes.h"
#include "fuzz_state.h"
#include "store/model_state.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/tarvex_pipe_db.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::WithoutSiblingLibraries();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzzing::ClaimsLittleBeyondItsBytes(data, size)) return 0;
  const fuzzing::FreshStateAfterInput freshState;
  fuzzing::AnswerYesAndNoInTurn();
  CTarvexPipeDb db;
  if (db.OpenBytes(data, size, "model")) {
    int objects = 0;
    CObjectInventory* inventory = db.GetAllPipeObjects();
    for (auto it = inventory->Begin(); it != inventory->End(); ++it) objects += (*it)->GetType() != 0;
    if (objects < 0) std::abort();  // keeps the walk from being optimised away
  }
  return 0;
}
