#pragma once
// The objects of the model in hand before a save, so that a save that fails
// gives the host its objects back as they were: a save changes some of the
// objects it writes (coordinate texts padded to their 8 characters, a
// material's code cut to its field, a size named "Other" no longer a named
// size, a centre's label made its radius word, a support's direction made
// a unit vector, the load-combination table set up) and makes the
// load-combination object when the model holds none.
#include <vector>

#include "objects/object_copy.h"

class CObjectInventory;

namespace tarvex {

class ObjectsBeforeSave {
 public:
  explicit ObjectsBeforeSave(CObjectInventory& inventory);
  // Each object kept takes back every member it had, and the objects made
  // since are removed.
  void PutBack() const;

 private:
  CObjectInventory& inventory_;
  std::vector<ObjectCopy> objects_;
  std::vector<const CPipeObject*> uncopied_;  // objects of classes of a host's own
};

}  // namespace tarvex
