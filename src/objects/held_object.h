#pragma once
// An object of the inventory by type and id, as the class it should be.
#include <cstdint>

#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_types.h"

namespace tarvex {

// The object of the type with the id, when the inventory holds one of the
// class; null for id 0.
template <class Object>
Object* HeldObject(const CObjectInventory& inventory, int32_t id, TarvexPipeDb::TarvexPipeTypes type) {
  return id == 0 ? nullptr : dynamic_cast<Object*>(inventory.GetObjectById(id, type));
}

}  // namespace tarvex
