#pragma once
// The objects of an open model as `pipedb dump` lists them.
#include <vector>

#include "document/member_tables.h"

class CObjectInventory;

namespace pipedb {

// Every object the inventory holds, from all of its sets, in (type, id) order.
std::vector<CPipeObject*> AllObjects(const CObjectInventory& inventory);

// {"type", "typeName", "id", "label", "members": {...}}; element data also
// carry "subType", "subTypeName" and "fullLabel" (composed anew, which is
// why the object is not const).
DocumentJson ObjectEntry(CPipeObject& object);

}  // namespace pipedb
