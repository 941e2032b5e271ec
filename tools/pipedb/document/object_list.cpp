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

DumpJson MembersOfClass(const CPipeObject& object, TarvexPipeTypes classType) {
  const DumpedClass* dumped = DumpedClassOf(classType);
  DumpJson members = dumped ? dumped->members(object) : nullptr;
  return members.is_null() ? DumpJson::object() : members;
}

}  // namespace

const DumpedClass* DumpedClassOf(TarvexPipeTypes type) {
  for (std::span<const DumpedClass> family : {PipingClasses(), ElementDataClasses(), LoadClasses(), SettingsClasses()})
    for (const DumpedClass& dumped : family)
      if (dumped.type == type) return &dumped;
  return nullptr;
}

std::vector<CPipeObject*> AllObjects(const CObjectInventory& inventory) {
  std::vector<CPipeObject*> objects;
  for (TarvexPipeTypes type : kOneTypePerSet) objects.insert(objects.end(), inventory.Begin(type), inventory.End(type));
  std::sort(objects.begin(), objects.end(), CPipeObject::Less());
  return objects;
}

DumpJson ObjectEntry(CPipeObject& object) {
  DumpJson entry = DumpJson::object();
  // Distinct keys: appended without the search for one already there.
  auto& keys = entry.get_ref<DumpJson::object_t&>();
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
