#pragma once
// The element data an inventory holds, by subtype: the ids of each kind,
// so that making an item (CreateNewObject: the count of its kind and the
// most recent of them) and counting a kind need no walk over every item.
// Kept beside the inventory (the class keeps the layout of its members),
// from its construction to its destruction, and told of every item the
// inventory takes in or lets go.
#include <cstdint>
#include <optional>

#include "tarvexpipedb/pipe_types.h"

class CObjectInventory;
class CPipeObject;

namespace tarvex {

void StartExtraDataIndex(const CObjectInventory& inventory);
void ForgetExtraDataIndex(const CObjectInventory& inventory);

// The inventory took in, or let go, an object of its element-data set.
void IndexExtraData(const CObjectInventory& inventory, const CPipeObject& item);
void UnindexExtraData(const CObjectInventory& inventory, const CPipeObject& item);

struct ExtraDataOfKind {
  int32_t count = 0;
  std::optional<int32_t> highestId;  // the most recent item of the kind
};
ExtraDataOfKind IndexedExtraData(const CObjectInventory& inventory, TarvexPipeDb::TarvexPipeTypes subtype);

}  // namespace tarvex
