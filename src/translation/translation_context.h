#pragma once
// What one translation between records and objects carries from step to
// step. An open makes one OpenContext and a save one SaveContext; the family
// steps (family_steps.h) get it by reference and keep there whatever must
// outlive one step: id counters, the labels read so far, records already
// written by name. A family that needs such state adds a member here,
// initialised in place, and reads no global of its own: the context lives
// exactly as long as one open or one save.
#include <optional>

#include "tarvexpipedb/object_inventory.h"
#include "translation/piping/piping_translation.h"

namespace tarvex {

// Records to objects (InitializeObjects).
struct OpenContext {
  explicit OpenContext(CObjectInventory& objects) : inventory(objects) {}

  // The fresh inventory that the open fills.
  CObjectInventory& inventory;
  // Rows: what reading keeps from position to position, made at the first
  // position, once the settings objects exist.
  std::optional<PipingReadContext> rows;
};

// Objects to records (ExportObjects).
struct SaveContext {
  explicit SaveContext(CObjectInventory& objects) : inventory(objects) {}

  // The inventory the records are rebuilt from.
  CObjectInventory& inventory;
  // The highest row position written so far; 0 while none was.
  int highestPositionWritten = 0;
  // Rows: what writing keeps from row to row, made once the old row records
  // are released.
  std::optional<PipingWriteContext> rows;
};

}  // namespace tarvex
