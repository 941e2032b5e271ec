#include "model_objects.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "document/member_tables.h"
#include "document/object_list.h"
#include "document/member_values.h"
#include "model_failure.h"
#include "document/model_document.h"
#include "store/header_layout.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_comment.h"
#include "tarvexpipedb/pipe_extra_data.h"
#include "tarvexpipedb/pipe_row.h"
#include "common/type_names.h"

namespace tarvexpy {
namespace {

using namespace TarvexPipeDb;
using pipedb::DocumentJson;

CPipeObject& Held(NativeModel& model, int32_t type, int32_t id) {
  CPipeObject* object = model.Objects().GetObjectById(id, static_cast<TarvexPipeTypes>(type));
  if (!object)
    throw ModelFailure(FailureKind::Other, std::string(pipedb::NameOfType(static_cast<TarvexPipeTypes>(type))) +
                                                " " + std::to_string(id) + " is no longer in the model");
  return *object;
}

// The type whose member table an object uses: its subtype for element data.
TarvexPipeTypes ClassOf(const CPipeObject& object) {
  if (auto* item = dynamic_cast<const CPipeExtraData*>(&object)) return item->GetSubType();
  return object.GetType();
}

bool IsElementSubtype(int32_t type) {
  for (const pipedb::TypeName& known : pipedb::ElementSubtypeNames())
    if (known.type == type) return true;
  return false;
}

// The head of an entry of a new object of a class (a subtype for element data).
DocumentJson NewEntry(int32_t classType) {
  if (IsElementSubtype(classType)) return {{"type", PipeExtraData}, {"subType", classType}, {"id", 1}};
  return {{"type", classType}, {"id", 1}};
}

const pipedb::ClassMembers& TableOf(TarvexPipeTypes classType) {
  const pipedb::ClassMembers* dumped = pipedb::ClassMembersOf(classType);
  if (!dumped) throw pipedb::ValueError("", "this object has no members");
  return *dumped;
}

template <class T>
void MoveTo(CObjectInventory& objects, const T& object, int32_t id) {
  auto moved = std::make_unique<T>(object);
  moved->SetId(id);
  objects.RemoveObject(object.GetType(), object.GetId());
  objects.AddObject(moved.release());
}

}  // namespace

std::vector<ObjectKey> Positions(NativeModel& model) {
  std::vector<ObjectKey> keys;
  for (TarvexPipeTypes type : {PipeRow, PipeComment})
    for (int32_t id : IdsOfType(model, type)) keys.emplace_back(type, id);
  std::sort(keys.begin(), keys.end(), [](const ObjectKey& a, const ObjectKey& b) { return a.second < b.second; });
  return keys;
}

std::vector<int32_t> IdsOfType(NativeModel& model, int32_t type) {
  const CObjectInventory& objects = model.Objects();
  std::vector<int32_t> ids;
  const auto wanted = static_cast<TarvexPipeTypes>(type);
  for (auto at = objects.Begin(wanted); at != objects.End(wanted); ++at)
    if ((*at)->GetType() == wanted) ids.push_back((*at)->GetId());
  return ids;
}

namespace {

// The load combinations show their case masks as the model's file stores them.
void LoadStateToShow(NativeModel& model, int32_t type) {
  if (type == PipeLoadCombo) model.LoadOwnState();
}

}  // namespace

DocumentJson ObjectEntryOf(NativeModel& model, int32_t type, int32_t id) {
  LoadStateToShow(model, type);
  return pipedb::ObjectEntry(Held(model, type, id));
}

DocumentJson MemberOf(NativeModel& model, int32_t type, int32_t id, const std::string& name) {
  CPipeObject& object = Held(model, type, id);
  if (name == "label") return pipedb::TextValue(object.GetLabel(), CPipeObject::kLabelSize);
  LoadStateToShow(model, type);
  const pipedb::ClassMembers* dumped = pipedb::ClassMembersOf(ClassOf(object));
  DocumentJson members = dumped ? dumped->members(object) : DocumentJson::object();
  if (!members.contains(name)) throw std::out_of_range(name);
  return members[name];
}

void SetMember(NativeModel& model, int32_t type, int32_t id, const std::string& name, const DocumentJson& value) {
  CPipeObject& object = Held(model, type, id);
  if (name == "label") {
    object.SetLabel(pipedb::ReadText(value, CPipeObject::kLabelSize - 1).c_str());
    model.Changed();
    return;
  }
  const pipedb::ClassMembers& table = TableOf(ClassOf(object));
  const DocumentJson before = table.members(object);
  if (!before.contains(name)) throw pipedb::ValueError("", "no such member");
  if (table.shownOnly(name)) throw pipedb::ValueError("", "shown only: the model makes it of other members");
  try {
    table.assign(object, {{name, value}});
  } catch (const pipedb::ValueError&) {
    // An array may have taken some of its elements before one was refused.
    table.assign(object, {{name, before[name]}});
    throw;
  }
  model.Changed();
}

int32_t CreateObject(NativeModel& model, const DocumentJson& entry) {
  CObjectInventory& objects = model.Objects();
  {
    // Tried on an inventory of its own first, so that a refused value
    // leaves the model as it was.
    CObjectInventory trial;
    pipedb::BuildObject(entry, trial);
  }
  if (entry.contains("id") && entry.value("type", 0) != PipeExtraData &&
      objects.DoesObjectExistById(entry["id"].get<int32_t>(), static_cast<TarvexPipeTypes>(entry.value("type", 0))))
    throw ModelFailure(FailureKind::Other, "the model holds such an object already");
  CPipeObject& made = pipedb::BuildObject(entry, objects);
  model.Changed();
  return made.GetId();
}

void RemoveObject(NativeModel& model, int32_t type, int32_t id) {
  Held(model, type, id);
  model.Objects().RemoveObject(static_cast<TarvexPipeTypes>(type), id);
  model.Changed();
}

std::vector<int32_t> RowsNaming(NativeModel& model, int32_t type, int32_t id) {
  std::vector<int32_t> positions;
  const CObjectInventory& objects = model.Objects();
  for (auto at = objects.Begin(PipeRow); at != objects.End(PipeRow); ++at) {
    const auto* row = dynamic_cast<const CPipeRow*>(*at);
    if (!row) continue;
    bool names = false;
    switch (type) {
      case PipeDef: names = row->GetDefId() == id; break;
      case PipeMaterial: names = row->GetMaterialId() == id; break;
      case PipeLoad: names = row->GetLoadId() == id; break;
      case PipeCenter: names = row->GetCenterId() == id; break;
      case PipeExtraData:
        for (int slot = 1; slot <= 3; ++slot) names = names || row->GetExtraDataId(slot) == id;
        break;
      default: break;
    }
    if (names) positions.push_back(row->GetId());
  }
  return positions;
}

void ShiftPositions(NativeModel& model, int32_t from, int32_t by) {
  std::vector<ObjectKey> all = Positions(model);
  auto first = std::find_if(all.begin(), all.end(), [from](const ObjectKey& key) { return key.second >= from; });
  if (first == all.end() || by == 0) return;
  const int32_t lowest = first->second + by, highest = all.back().second + by;
  const int32_t below = first == all.begin() ? 0 : std::prev(first)->second;
  if (lowest <= below || lowest < 1 || highest > tarvex::kMaxRows)
    throw ModelFailure(FailureKind::Other, "the rows and comments would not fit the positions 1 to " +
                                                     std::to_string(tarvex::kMaxRows) + " of a model");
  std::vector<ObjectKey> moving(first, all.end());
  if (by > 0) std::reverse(moving.begin(), moving.end());
  CObjectInventory& objects = model.Objects();
  for (const auto& [type, id] : moving) {
    CPipeObject& object = Held(model, type, id);
    if (auto* row = dynamic_cast<CPipeRow*>(&object))
      MoveTo(objects, *row, id + by);
    else if (auto* comment = dynamic_cast<CPipeComment*>(&object))
      MoveTo(objects, *comment, id + by);
  }
  model.Changed();
}

DocumentJson DefaultEntry(int32_t type) {
  CObjectInventory scratch;
  return pipedb::ObjectEntry(pipedb::BuildObject(NewEntry(type), scratch));
}

DocumentJson NormalisedValue(int32_t type, const std::string& name, const DocumentJson& value) {
  CObjectInventory scratch;
  DocumentJson entry = NewEntry(type);
  if (name == "label")
    entry["label"] = value;
  else
    entry["members"] = {{name, value}};
  CPipeObject& made = pipedb::BuildObject(entry, scratch);
  DocumentJson shown = pipedb::ObjectEntry(made);
  return name == "label" ? shown["label"] : shown["members"][name];
}

bool IsShownOnly(int32_t type, const std::string& name) {
  const pipedb::ClassMembers* dumped = pipedb::ClassMembersOf(static_cast<TarvexPipeTypes>(type));
  return dumped && dumped->shownOnly(name);
}

}  // namespace tarvexpy
