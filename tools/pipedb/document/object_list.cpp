#include "document/object_list.h"

#include <algorithm>
#include <cstring>

#include "common/type_names.h"
#include "document/member_values.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_extra_data.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;

// A type of each of the inventory's sets.
constexpr TarvexPipeTypes kOneTypePerSet[] = {PipeGlobals, PipeDef, PipeMaterial, PipeLoad, PipeExtraData};

DocumentJson MembersOfClass(const CPipeObject& object, TarvexPipeTypes classType) {
  const ClassMembers* dumped = ClassMembersOf(classType);
  DocumentJson members = dumped ? dumped->members(object) : nullptr;
  return members.is_null() ? DocumentJson::object() : members;
}

}  // namespace

const ClassMembers* ClassMembersOf(TarvexPipeTypes type) {
  for (std::span<const ClassMembers> family : {PipingClasses(), ElementDataClasses(), LoadClasses(), SettingsClasses()})
    for (const ClassMembers& dumped : family)
      if (dumped.type == type) return &dumped;
  return nullptr;
}

std::vector<CPipeObject*> AllObjects(const CObjectInventory& inventory) {
  std::vector<CPipeObject*> objects;
  for (TarvexPipeTypes type : kOneTypePerSet) objects.insert(objects.end(), inventory.Begin(type), inventory.End(type));
  std::sort(objects.begin(), objects.end(), CPipeObject::Less());
  return objects;
}

DocumentJson ObjectEntry(CPipeObject& object) {
  DocumentJson entry = DocumentJson::object();
  // Distinct keys: appended without the search for one already there.
  auto& keys = entry.get_ref<DocumentJson::object_t&>();
  keys.emplace_back("type", object.GetType());
  keys.emplace_back("typeName", NameOfType(object.GetType()));
  keys.emplace_back("id", object.GetId());
  keys.emplace_back("label", TextValue(object.GetLabel(), CPipeObject::kLabelSize));
  TarvexPipeTypes classType = object.GetType();
  if (auto* extra = dynamic_cast<CPipeExtraData*>(&object)) {
    classType = extra->GetSubType();
    keys.emplace_back("subType", classType);
    keys.emplace_back("subTypeName", NameOfType(classType));
    keys.emplace_back("fullLabel", TextValue(extra->GetFullLabel(), CPipeExtraData::kFullLabelSize));
  }
  keys.emplace_back("members", MembersOfClass(object, classType));
  return entry;
}

}  // namespace pipedb
