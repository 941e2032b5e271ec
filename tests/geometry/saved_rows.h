#pragma once
// The record store as a save leaves it right before the geometry runs: a
// new model with the generated rows, written into records by the facade's
// own row steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "geometry/point_records.h"
#include "store/model_state.h"
#include "support/bend_run_model.h"
#include "support/store_snapshot.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_units.h"
#include "tarvexpipedb/tarvex_pipe_db.h"
#include "translation/family_steps.h"
#include "translation/translation_context.h"

namespace tarvex::test {

// The rows of `inventory` written as ExportObjects writes them, with the
// unit tables of its units object in use.
inline void WriteRowsAsTheSaveDoes(CObjectInventory& inventory) {
  if (auto* units = dynamic_cast<CPipeUnits*>(inventory.GetObjectById(TarvexPipeDb::kUnitsId, TarvexPipeDb::PipeUnits)))
    units->SynchUnits();
  SaveContext context(inventory);
  ReleaseOldRowRecords(context);
  std::vector<CPipeObject*> objects(inventory.Begin(), inventory.End());
  for (CPipeObject* object : objects)
    if (int position = WriteRowPosition(context, *object)) {
      SetCurrentRow(position);
      context.highestPositionWritten = std::max(context.highestPositionWritten, position);
    }
}

}  // namespace tarvex::test
