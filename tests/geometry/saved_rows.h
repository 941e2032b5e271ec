#pragma once
// The record store as a save leaves it right before the geometry runs: a
// new model with the generated rows, written into records by the facade's
// own row steps, and a snapshot of everything the geometry can change.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "facade/family_steps.h"
#include "facade/translation_context.h"
#include "geometry/point_records.h"
#include "store/model_state.h"
#include "support/bend_run_model.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_units.h"
#include "tarvexpipedb/tarvex_pipe_db.h"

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

// Every byte of the header blocks and the records.
struct StoreSnapshot {
  HeaderBlocks header;
  std::vector<uint8_t> records;

  static StoreSnapshot Take() {
    StoreSnapshot snapshot{State().header, {}};
    for (const auto& block : State().blocks)
      if (block) snapshot.records.insert(snapshot.records.end(), block->begin(), block->end());
    return snapshot;
  }
  void Restore() const {
    State().header = header;
    size_t at = 0;
    for (auto& block : State().blocks)
      if (block) {
        std::copy_n(records.begin() + static_cast<std::ptrdiff_t>(at), block->size(), block->begin());
        at += block->size();
      }
  }
  bool operator==(const StoreSnapshot& other) const {
    return std::memcmp(&header.modelHeader, &other.header.modelHeader, sizeof header.modelHeader) == 0 &&
           header.rowIndexHeader == other.header.rowIndexHeader && header.rowIndexTable == other.header.rowIndexTable &&
           records == other.records;
  }
};

}  // namespace tarvex::test
