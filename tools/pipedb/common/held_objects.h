#pragma once
// Objects of the model in hand by id, as the rows name them.
#include <cstdint>
#include <string>

#include "tarvexpipedb/object_inventory.h"

namespace pipedb {

// The object of `type` with `id` as a T; null for id 0, for an id the
// inventory does not hold, and for an object of another class.
template <class T>
const T* HeldObject(const CObjectInventory& inventory, int32_t id, TarvexPipeDb::TarvexPipeTypes type) {
  return id == 0 ? nullptr : dynamic_cast<const T*>(inventory.GetObjectById(id, type));
}

// A text of the model without the spaces that pad it.
inline std::string WithoutPadding(const char* text) {
  std::string out = text ? text : "";
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

// The label of the object of `type` with `id`, without padding; "" for none.
inline std::string LabelOfHeld(const CObjectInventory& inventory, int32_t id, TarvexPipeDb::TarvexPipeTypes type) {
  const CPipeObject* object = id == 0 ? nullptr : inventory.GetObjectById(id, type);
  return object ? WithoutPadding(object->GetLabel()) : "";
}

}  // namespace pipedb
