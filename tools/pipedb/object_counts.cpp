#include "object_counts.h"

#include "tarvexpipedb/object_inventory.h"
#include "type_names.h"

namespace pipedb {

nlohmann::json CountObjects(const CObjectInventory& inventory) {
  nlohmann::json objects = nlohmann::json::object();
  for (const TypeName& t : ObjectTypeNames()) objects[t.name] = inventory.GetCountByType(t.type);
  nlohmann::json elements = nlohmann::json::object();
  for (const TypeName& t : ElementSubtypeNames()) elements[t.name] = inventory.GetCountBySubType(t.type);
  return {{"objects", objects}, {"elementData", elements}};
}

}  // namespace pipedb
