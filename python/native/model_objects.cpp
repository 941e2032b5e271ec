#include "model_objects.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "common/output.h"
#include "common/type_names.h"
#include "document/member_tables.h"
#include "document/member_values.h"
#include "document/model_document.h"
#include "document/object_list.h"
#include "library_call.h"
#include "model_failure.h"
#include "store/header_layout.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_comment.h"
#include "tarvexpipedb/pipe_extra_data.h"
#include "tarvexpipedb/pipe_row.h"
#include "warnings/save_loss_warnings.h"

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

// The object an entry describes, made in a new model of its own, as the
// model shows it; a value that the model file cannot hold (a kind outside
// its list, a number text that is no number: what a document asking for it
// is refused for) in `member` (any member when empty) is refused here with
// the library's own words (its FindSaveLosses), so that an assignment fails
// at once instead of a later save changing the value. The process's state
// is a new model's meanwhile; every call that needs a model's own loads it.
// A new model for trying objects in: rows, definitions, materials, load
// cases, centres and items are taken out again after each try. (A new
// model for each would load the sibling libraries each time.)
CTarvexPipeDb& TrialModel() {
  static CTarvexPipeDb* trial = [] {
    auto* made = new CTarvexPipeDb;
    made->NewFile();
    return made;
  }();
  return *trial;
}

bool IsHeldOncePerModel(int32_t type) {
  return type != PipeRow && type != PipeComment && type != PipeDef && type != PipeMaterial && type != PipeLoad &&
         type != PipeCenter && type != PipeExtraData;
}

// Takes out of the trial model whatever a try put in (a try that failed
// half way included).
class TrialObjects {
 public:
  explicit TrialObjects(CObjectInventory* objects) : objects_(objects) {}
  ~TrialObjects() {
    if (!objects_) return;
    std::vector<std::pair<TarvexPipeTypes, int32_t>> made;
    for (CPipeObject* object : pipedb::AllObjects(*objects_))
      if (!IsHeldOncePerModel(object->GetType())) made.emplace_back(object->GetType(), object->GetId());
    for (const auto& [type, id] : made) objects_->RemoveObject(type, id);
  }
  TrialObjects(const TrialObjects&) = delete;
  TrialObjects& operator=(const TrialObjects&) = delete;

 private:
  CObjectInventory* objects_;
};

DocumentJson TriedEntry(const DocumentJson& entry, const std::string& member) {
  LibraryCall call;
  // A settings object is one the new model holds already: tried on a new
  // model of its own, so that the trial model's stays as it was.
  const bool settings = IsHeldOncePerModel(entry.value("type", 0));
  std::unique_ptr<CTarvexPipeDb> own;
  if (settings) {
    own = std::make_unique<CTarvexPipeDb>();
    own->NewFile();
  }
  CTarvexPipeDb& trial = settings ? *own : TrialModel();
  CObjectInventory& objects = *trial.GetAllPipeObjects();
  const TrialObjects clearedAfter(settings ? nullptr : &objects);
  CPipeObject& made = pipedb::BuildObject(entry, objects);
  // A save keeps what rows name, and tells of what it keeps: a row names it.
  if (made.GetType() != PipeRow && made.GetType() != PipeComment) {
    auto* row = dynamic_cast<CPipeRow*>(objects.CreateNewObject(PipeRow, 1));
    if (row) {
      row->SetKind("From");
      switch (made.GetType()) {
        case PipeDef: row->SetDefId(made.GetId()); break;
        case PipeMaterial: row->SetMaterialId(made.GetId()); break;
        case PipeLoad: row->SetLoadId(made.GetId()); break;
        case PipeCenter: row->SetCenterId(made.GetId()); break;
        case PipeExtraData: row->SetExtraDataId(1, made.GetId()); break;
        default: break;
      }
    }
  }
  for (const TarvexPipeDb::SaveLoss& loss : trial.FindSaveLosses()) {
    const bool itsMember = member.empty() || loss.member == member || loss.member.rfind(member + "/", 0) == 0;
    if (loss.type != made.GetType() || loss.id != made.GetId() || !itsMember || !pipedb::RefusesDocument(loss))
      continue;
    // The words after the library's naming of the object ('support 1 "SPR-1": '),
    // which names the trial's, whose id may differ.
    std::string message = pipedb::Latin1ToUtf8(loss.message);
    const std::string named = "\"" + pipedb::Latin1ToUtf8(made.GetLabel()) + "\": ";
    if (const size_t at = message.find(named); at != std::string::npos) message = message.substr(at + named.size());
    throw pipedb::ValueError("/" + loss.member, message + "; the model file cannot hold it");
  }
  return pipedb::ObjectEntry(made);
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
    TriedEntry(pipedb::ObjectEntry(object), name);
  } catch (const pipedb::ValueError&) {
    // An array may have taken some of its elements before one was refused.
    table.assign(object, {{name, before[name]}});
    throw;
  }
  model.Changed();
}

int32_t CreateObject(NativeModel& model, const DocumentJson& entry) {
  CObjectInventory& objects = model.Objects();
  // Tried in a model of its own first, so that a refused value leaves the
  // model as it was.
  try {
    TriedEntry(entry, "");
  } catch (const pipedb::ValueError& e) {
    throw pipedb::DocumentError("/objects/0" + e.Where(), e.what());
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

DocumentJson NormalisedMembers(int32_t type, const DocumentJson& members) {
  DocumentJson entry = NewEntry(type);
  DocumentJson others = DocumentJson::object();
  for (const auto& [name, value] : members.items()) {
    if (name == "label")
      entry["label"] = value;
    else
      others[name] = value;
  }
  if (!others.empty()) entry["members"] = others;
  DocumentJson shown;
  try {
    shown = TriedEntry(entry, "");
  } catch (const pipedb::DocumentError& e) {
    // Below the member's name, as a member's own refusal is.
    const std::string below = "/objects/0/members";
    const std::string& at = e.Pointer();
    throw pipedb::ValueError(at.rfind(below, 0) == 0 ? at.substr(below.size()) : at == "/objects/0/label" ? "/label" : "",
                             e.Message());
  }
  DocumentJson normalised = DocumentJson::object();
  for (const auto& [name, value] : members.items())
    normalised[name] = name == "label" ? shown["label"] : shown["members"][name];
  return normalised;
}

bool IsShownOnly(int32_t type, const std::string& name) {
  const pipedb::ClassMembers* dumped = pipedb::ClassMembersOf(static_cast<TarvexPipeTypes>(type));
  return dumped && dumped->shownOnly(name);
}

}  // namespace tarvexpy
