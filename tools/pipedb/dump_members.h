#pragma once
// The members of the model classes as `pipedb dump` shows them. Each class
// family lists the members of its classes in one table per class, by the
// names the classes give them and in declaration order; the text and the
// JSON output both read those tables.
#include <iterator>
#include <span>

#include <nlohmann/json.hpp>

#include "tarvexpipedb/pipe_object.h"
#include "tarvexpipedb/pipe_types.h"

namespace pipedb {

// Keeps the members in declaration order.
using DumpJson = nlohmann::ordered_json;

// One member of class T: its name and its value (see dump_values.h).
template <class T>
struct Member {
  const char* name;
  DumpJson (*value)(const T&);
};

// A class of the model and the function that lists its members.
struct DumpedClass {
  TarvexPipeDb::TarvexPipeTypes type;  // the object's type; for element data its subtype
  DumpJson (*members)(const CPipeObject&);
};

// {"name": value, ...} from the table of T; null for an object of another class.
template <class T, const auto& kMembers>
DumpJson MembersOf(const CPipeObject& object) {
  const T* typed = dynamic_cast<const T*>(&object);
  if (!typed) return nullptr;
  DumpJson members = DumpJson::object();
  // Appended without the search for an earlier member of the same name
  // that operator[] makes: a table names each member once.
  auto& entries = members.get_ref<DumpJson::object_t&>();
  entries.reserve(std::size(kMembers));
  for (const Member<T>& member : kMembers) entries.emplace_back(member.name, member.value(*typed));
  return members;
}

template <class T, const auto& kMembers>
constexpr DumpedClass Dumped(TarvexPipeDb::TarvexPipeTypes type) {
  return {type, &MembersOf<T, kMembers>};
}

// The families, one source each.
std::span<const DumpedClass> PipingClasses();       // rows, comments, definitions, materials, centres
std::span<const DumpedClass> ElementDataClasses();  // the element-data subclasses, by subtype
std::span<const DumpedClass> LoadClasses();         // load cases, combinations, user tables, dynamic settings
std::span<const DumpedClass> SettingsClasses();     // globals, project, units, configuration, view settings

}  // namespace pipedb
