#include "dump_objects.h"

#include <algorithm>
#include <cstring>

#include "dump_values.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_extra_data.h"
#include "type_names.h"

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
  DumpJson entry;
  entry["type"] = object.GetType();
  entry["typeName"] = NameOfType(object.GetType());
  entry["id"] = object.GetId();
  entry["label"] = TextValue(object.GetLabel(), CPipeObject::kLabelSize);
  TarvexPipeTypes classType = object.GetType();
  if (auto* extra = dynamic_cast<CPipeExtraData*>(&object)) {
    classType = extra->GetSubType();
    entry["subType"] = classType;
    entry["subTypeName"] = NameOfType(classType);
    entry["fullLabel"] = TextValue(extra->GetFullLabel(), CPipeExtraData::kFullLabelSize);
  }
  entry["members"] = MembersOfClass(object, classType);
  return entry;
}

}  // namespace pipedb
