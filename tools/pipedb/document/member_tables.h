#pragma once
// The members of the model classes as `pipedb dump` shows them and as a
// model document sets them. Each class family lists the members of its
// classes in one table per class, by the names the classes give them and
// in declaration order; the text and JSON output and the document reader
// all read those tables.
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "document/document_json.h"
#include "document/member_values.h"
#include "tarvexpipedb/pipe_object.h"
#include "tarvexpipedb/pipe_types.h"

namespace pipedb {

// One member of class T: its name, its value (see member_values.h), and how
// it is set from that value (ValueError when it cannot be). A member shown
// only (what the model makes of other members or of its records) has no
// setter and a document's value for it is passed over.
template <class T>
struct Member {
  const char* name;
  DocumentJson (*value)(const T&);
  void (*assign)(T&, const DocumentJson&) = nullptr;
  bool shownOnly = false;
};

template <class T>
constexpr Member<T> ShownOnly(const char* name, DocumentJson (*value)(const T&)) {
  return {name, value, nullptr, true};
}

// A class of the model and the functions that list and set its members.
struct ClassMembers {
  TarvexPipeDb::TarvexPipeTypes type;  // the object's type; for element data its subtype
  DocumentJson (*members)(const CPipeObject&);
  // Sets each member that the JSON object names; ValueError, below the
  // member's name, for a name the class lacks or a value it cannot take.
  void (*assign)(CPipeObject&, const DocumentJson&);
  // Whether the member of this name is shown only.
  bool (*shownOnly)(const std::string& name);
};

// {"name": value, ...} from the table of T; null for an object of another class.
template <class T, const auto& kMembers>
DocumentJson MembersOf(const CPipeObject& object) {
  const T* typed = dynamic_cast<const T*>(&object);
  if (!typed) return nullptr;
  DocumentJson members = DocumentJson::object();
  // The names are distinct: appended without the search for one already there.
  auto& entries = members.get_ref<DocumentJson::object_t&>();
  entries.reserve(std::size(kMembers));
  for (const Member<T>& member : kMembers) entries.emplace_back(member.name, member.value(*typed));
  return members;
}

template <class T, const auto& kMembers>
void AssignMembersOf(CPipeObject& object, const DocumentJson& members) {
  T* typed = dynamic_cast<T*>(&object);
  if (!typed) throw ValueError("", "the object is not of this class");
  if (!members.is_object()) throw ValueError("", "expected an object of members by name");
  // Documents list the members in table order, mostly: the search starts
  // after the member found last.
  const size_t count = std::size(kMembers);
  size_t next = 0;
  std::vector<bool> seen(count);
  for (const auto& [name, value] : members.items()) {
    const Member<T>* found = nullptr;
    for (size_t step = 0; step < count && !found; ++step) {
      size_t at = (next + step) % count;
      if (name != kMembers[at].name) continue;
      if (seen[at]) throw ValueError("/" + PointerToken(name), "duplicate key");
      seen[at] = true;
      found = &kMembers[at];
      next = (at + 1) % count;
    }
    if (!found) {
      std::string known;
      for (const Member<T>& member : kMembers) known += (known.empty() ? "" : ", ") + std::string(member.name);
      throw ValueError("/" + PointerToken(name), "no such member; the members are " + known);
    }
    if (found->shownOnly) continue;
    if (!found->assign) throw ValueError("/" + PointerToken(name), "this member cannot be set from a document");
    try {
      found->assign(*typed, value);
    } catch (const ValueError& e) {
      throw e.Within(PointerToken(name));
    }
  }
}

template <class T, const auto& kMembers>
bool IsShownOnly(const std::string& name) {
  for (const Member<T>& member : kMembers)
    if (name == member.name) return member.shownOnly;
  return false;
}

template <class T, const auto& kMembers>
constexpr ClassMembers WithMembers(TarvexPipeDb::TarvexPipeTypes type) {
  return {type, &MembersOf<T, kMembers>, &AssignMembersOf<T, kMembers>, &IsShownOnly<T, kMembers>};
}

// The families, one source each.
std::span<const ClassMembers> PipingClasses();       // rows, comments, definitions, materials, centres
std::span<const ClassMembers> ElementDataClasses();  // the element-data subclasses, by subtype
std::span<const ClassMembers> LoadClasses();         // load cases, combinations, user tables, dynamic settings
std::span<const ClassMembers> SettingsClasses();     // globals, project, units, configuration, view settings

// The class of an object type, or of an element-data subtype; null for none.
const ClassMembers* ClassMembersOf(TarvexPipeDb::TarvexPipeTypes type);

}  // namespace pipedb
