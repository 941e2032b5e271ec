#pragma once
// What a save changes in the objects it writes: the rows' coordinate texts
// (padded to their 8 characters), a material's code (cut to its field), a
// definition whose size is named "Other" (no longer a named size), a
// centre's label (made its radius word) and a support's direction (made a
// unit vector). Kept before the save, so that a save that fails gives the
// host its objects back as they were.
#include <utility>
#include <vector>

#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "tarvexpipedb/pipe_row.h"

class CObjectInventory;

namespace tarvex {

class ObjectsBeforeSave {
 public:
  explicit ObjectsBeforeSave(const CObjectInventory& inventory);
  // Each object kept takes back the members it had.
  void PutBack() const;

 private:
  template <class Object>
  using Kept = std::vector<std::pair<Object*, Object>>;

  Kept<CPipeRow> rows_;
  Kept<CPipeDef> definitions_;
  Kept<CPipeMaterial> materials_;
  Kept<CPipeCenter> centres_;
  Kept<CPipeSupport> supports_;
};

}  // namespace tarvex
