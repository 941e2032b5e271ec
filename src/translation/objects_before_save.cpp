#include "translation/objects_before_save.h"

#include "tarvexpipedb/object_inventory.h"

namespace tarvex {
namespace {

using namespace TarvexPipeDb;

template <class Object>
void Keep(const CObjectInventory& inventory, TarvexPipeTypes set, std::vector<std::pair<Object*, Object>>& kept) {
  for (auto it = inventory.Begin(set); it != inventory.End(set); ++it)
    if (auto* object = dynamic_cast<Object*>(*it)) kept.emplace_back(object, *object);
}

template <class Object>
void PutBackAll(const std::vector<std::pair<Object*, Object>>& kept) {
  for (const auto& [object, before] : kept) *object = before;
}

}  // namespace

ObjectsBeforeSave::ObjectsBeforeSave(CObjectInventory& inventory) : inventory_(inventory) {
  Keep(inventory, PipeRow, rows_);
  Keep(inventory, PipeDef, definitions_);
  Keep(inventory, PipeMaterial, materials_);
  Keep(inventory, PipeCenter, centres_);
  Keep(inventory, PipeExtraData, supports_);
  Keep(inventory, PipeLoadCombo, combinations_);
  combinationHeld_ = inventory.GetObjectById(kLoadComboId, PipeLoadCombo) != nullptr;
}

void ObjectsBeforeSave::PutBack() const {
  PutBackAll(rows_);
  PutBackAll(definitions_);
  PutBackAll(materials_);
  PutBackAll(centres_);
  PutBackAll(supports_);
  PutBackAll(combinations_);
  if (!combinationHeld_) inventory_.RemoveObject(PipeLoadCombo, kLoadComboId);
}

}  // namespace tarvex
