#include "translation/objects_before_save.h"

#include <unordered_set>
#include <utility>

#include "tarvexpipedb/object_inventory.h"

namespace tarvex {
namespace {

using namespace TarvexPipeDb;

// The types whose objects the inventory keeps in sets of their own; every
// other type is in the general set.
constexpr TarvexPipeTypes kOwnSets[] = {PipeDef, PipeMaterial, PipeLoad, PipeExtraData};

// Every object the inventory holds, set by set.
template <class Visit>
void ForEachObject(const CObjectInventory& inventory, Visit visit) {
  for (auto it = inventory.Begin(); it != inventory.End(); ++it) visit(**it);
  for (TarvexPipeTypes type : kOwnSets)
    for (auto it = inventory.Begin(type); it != inventory.End(type); ++it) visit(**it);
}

}  // namespace

ObjectsBeforeSave::ObjectsBeforeSave(CObjectInventory& inventory) : inventory_(inventory) {
  ForEachObject(inventory, [&](CPipeObject& object) {
    if (std::optional<ObjectCopy> copy = ObjectCopy::Of(object)) {
      objects_.push_back(std::move(*copy));
    } else {
      uncopied_.push_back(&object);
    }
  });
}

void ObjectsBeforeSave::PutBack() const {
  std::unordered_set<const CPipeObject*> heldBefore(uncopied_.begin(), uncopied_.end());
  for (const ObjectCopy& copy : objects_) heldBefore.insert(copy.Original());
  std::unordered_set<const CPipeObject*> heldNow;
  std::vector<std::pair<TarvexPipeTypes, int32_t>> made;
  ForEachObject(inventory_, [&](const CPipeObject& object) {
    heldNow.insert(&object);
    if (!heldBefore.count(&object)) made.emplace_back(object.GetType(), object.GetId());
  });
  for (const auto& [type, id] : made) inventory_.RemoveObject(type, id);
  for (const ObjectCopy& copy : objects_)
    if (heldNow.count(copy.Original())) copy.PutBack();
}

}  // namespace tarvex
