#pragma once
// What a save changes in the objects it writes: the rows' coordinate texts
// (padded to their 8 characters), a material's code (cut to its field), a
// definition whose size is named "Other" (no longer a named size), a
// centre's label (made its radius word), a support's direction (made a
// unit vector), and the load-combination object (made, or refreshed from
// the default table, for a model with rows and no combination record).
// Kept before the save, so that a save that fails gives the host its
// objects back as they were, and none that it made.
#include <utility>
#include <vector>

#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_load_combo.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "tarvexpipedb/pipe_row.h"

class CObjectInventory;

namespace tarvex {

class ObjectsBeforeSave {
 public:
  explicit ObjectsBeforeSave(CObjectInventory& inventory);
  // Each object kept takes back the members it had; a load-combination
  // object the save made goes.
  void PutBack() const;

 private:
  template <class Object>
  using Kept = std::vector<std::pair<Object*, Object>>;

  Kept<CPipeRow> rows_;
  Kept<CPipeDef> definitions_;
  Kept<CPipeMaterial> materials_;
  Kept<CPipeCenter> centres_;
  Kept<CPipeSupport> supports_;
  Kept<CPipeLoadCombo> combinations_;
  CObjectInventory& inventory_;
  bool combinationHeld_;
};

}  // namespace tarvex
