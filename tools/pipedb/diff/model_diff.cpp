#include "diff/model_diff.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "common/output.h"
#include "document/member_values.h"

namespace pipedb {
namespace {

// One thing compared: an object, or a row's item, under the key that
// matches it with its counterpart.
struct Entity {
  std::string key;
  std::string type;  // the type name (an item's kind: its subtype name)
  DocumentJson id;
  std::string label;
  DocumentJson members = DocumentJson::object();
  DocumentJson where = DocumentJson::object();  // an item's row and slot
};

// What a row names, by the member that holds its id and the member that
// shows the named object's label instead.
struct NamedByRow {
  const char* idMember;
  const char* typeName;
  const char* shownAs;
};
constexpr NamedByRow kNamedByRow[] = {
    {"defId", "PipeDef", "definition"},
    {"materialId", "PipeMaterial", "material"},
    {"loadId", "PipeLoad", "load"},
    {"centerId", "PipeCenter", "bend"},
};
constexpr const char* kItemSlots[] = {"extraDataId1", "extraDataId2", "extraDataId3"};
// Set by the save from the row before: they follow the definitions,
// materials and load cases of other rows.
constexpr const char* kSaveFlags[] = {"newDef", "newMaterial", "newLoad"};

std::string TypeName(const DocumentJson& object) { return object.value("typeName", std::string()); }
std::string LabelOf(const DocumentJson& object) { return object.value("label", std::string()); }

class ModelEntities {
 public:
  ModelEntities(const DocumentJson& document, const DiffOptions& options) {
    const DocumentJson& objects = document.at("objects");
    for (const DocumentJson& object : objects) byTypeAndId_[{TypeName(object), object.value("id", DocumentJson())}] = &object;
    std::map<std::string, int> seen;  // occurrences of each key so far
    auto keyed = [&](const std::string& key) { return key + "#" + std::to_string(seen[key]++); };
    for (const DocumentJson& object : objects) {
      const std::string type = TypeName(object);
      if (type == "PipeCenter" || type == "PipeExtraData") continue;  // compared with their rows
      Entity entity;
      entity.type = type;
      entity.id = object.value("id", DocumentJson());
      entity.label = LabelOf(object);
      entity.members = object.value("members", DocumentJson::object());
      if (type == "PipeRow") {
        entity.key = keyed("row " + entity.label);
        AddRow(entity, options);
        continue;
      }
      if (type == "PipeComment") {
        entity.key = keyed("comment " + entity.members.value("commentText", std::string()));
        entity.members["id"] = entity.id;
      } else if (type == "PipeDef" || type == "PipeMaterial" || type == "PipeLoad" || !entity.label.empty()) {
        entity.key = keyed(type + " " + entity.label);
      } else {
        entity.key = keyed(type + " id " + entity.id.dump());
      }
      entities_.push_back(std::move(entity));
    }
    if (options.all && document.contains("header")) {
      Entity header;
      header.key = header.type = "ModelHeader";
      header.members = document["header"];
      entities_.push_back(std::move(header));
    }
  }

  const std::vector<Entity>& Entities() const { return entities_; }

 private:
  const DocumentJson* Find(const std::string& type, const DocumentJson& id) const {
    auto it = byTypeAndId_.find({type, id});
    return it == byTypeAndId_.end() ? nullptr : it->second;
  }

  // The row's references become the labels they name, and its items
  // entities of their own.
  void AddRow(Entity& row, const DiffOptions& options) {
    // On a bend's row the word is the index of a bend record, which every
    // save gives afresh.
    if (!options.all && row.members.value("centerId", DocumentJson(0)) != 0) row.members.erase("analysisWord1");
    for (const NamedByRow& named : kNamedByRow) {
      const DocumentJson id = row.members.value(named.idMember, DocumentJson(0));
      const DocumentJson* object = id == 0 ? nullptr : Find(named.typeName, id);
      row.members.erase(named.idMember);
      row.members[named.shownAs] = object ? DocumentJson(LabelOf(*object)) : DocumentJson(nullptr);
    }
    if (!options.all)
      for (const char* flag : kSaveFlags) row.members.erase(flag);
    row.members["id"] = row.id;
    std::vector<Entity> items;
    for (int slot = 1; slot <= 3; ++slot) {
      const char* member = kItemSlots[slot - 1];
      const DocumentJson id = row.members.value(member, DocumentJson(0));
      row.members.erase(member);
      const DocumentJson* item = id == 0 ? nullptr : Find("PipeExtraData", id);
      if (!item) continue;
      Entity entity;
      entity.type = item->value("subTypeName", std::string("PipeExtraData"));
      entity.key = row.key + " slot " + std::to_string(slot) + " " + entity.type;
      entity.id = id;
      entity.label = LabelOf(*item);
      entity.members = item->value("members", DocumentJson::object());
      entity.members["label"] = entity.label;
      entity.where = {{"row", row.label}, {"slot", slot}};
      items.push_back(std::move(entity));
    }
    entities_.push_back(std::move(row));
    for (Entity& item : items) entities_.push_back(std::move(item));
  }

  std::map<std::pair<std::string, DocumentJson>, const DocumentJson*> byTypeAndId_;
  std::vector<Entity> entities_;
};

// The entry of an entity with the members given: its whole members when
// it was added or removed, the changed ones when it changed.
DocumentJson EntryOf(const Entity& entity, DocumentJson members) {
  DocumentJson out = {{"type", entity.type}, {"id", entity.id}, {"label", entity.label}};
  for (const auto& [key, value] : entity.where.items()) out[key] = value;
  out["members"] = std::move(members);
  return out;
}

DocumentJson ChangedMembers(const Entity& before, const Entity& after) {
  DocumentJson changed = DocumentJson::object();
  auto add = [&](const std::string& name) {
    if (changed.contains(name)) return;
    DocumentJson old = before.members.value(name, DocumentJson()), now = after.members.value(name, DocumentJson());
    if (old != now) changed[name] = DocumentJson::array({old, now});
  };
  for (const auto& [name, value] : before.members.items()) add(name);
  for (const auto& [name, value] : after.members.items()) add(name);
  return changed;
}

std::string Named(const DocumentJson& entry) {
  std::string text = entry["type"].get<std::string>();
  if (!entry["label"].get<std::string>().empty()) text += " " + Quoted(entry["label"].get<std::string>());
  if (entry.contains("row"))
    text += " on row " + Quoted(entry["row"].get<std::string>()) + " (slot " + entry["slot"].dump() + ")";
  else if (entry["type"] == "PipeRow" || entry["type"] == "PipeComment")
    text += " (row " + entry["id"].dump() + ")";
  return text;
}

}  // namespace

DocumentJson DiffModels(const DocumentJson& a, const DocumentJson& b, const DiffOptions& options) {
  ModelEntities before(a, options), after(b, options);
  std::map<std::string, const Entity*> beforeByKey, afterByKey;
  for (const Entity& entity : before.Entities()) beforeByKey[entity.key] = &entity;
  for (const Entity& entity : after.Entities()) afterByKey[entity.key] = &entity;
  DocumentJson added = DocumentJson::array(), removed = DocumentJson::array(), changed = DocumentJson::array();
  for (const Entity& entity : after.Entities()) {
    auto it = beforeByKey.find(entity.key);
    if (it == beforeByKey.end()) {
      added.push_back(EntryOf(entity, entity.members));
      continue;
    }
    DocumentJson members = ChangedMembers(*it->second, entity);
    if (!members.empty()) changed.push_back(EntryOf(entity, std::move(members)));
  }
  for (const Entity& entity : before.Entities())
    if (!afterByKey.count(entity.key)) removed.push_back(EntryOf(entity, entity.members));
  return {{"added", added}, {"removed", removed}, {"changed", changed}};
}

bool IsSame(const DocumentJson& difference) {
  return difference["added"].empty() && difference["removed"].empty() && difference["changed"].empty();
}

std::string DifferenceText(const DocumentJson& difference) {
  std::string out;
  for (const DocumentJson& entry : difference["changed"]) {
    std::string members;
    for (const auto& [name, values] : entry["members"].items())
      members += (members.empty() ? "" : ", ") + name + " " + DisplayValue(values[0]) + " -> " +
                 DisplayValue(values[1]);
    out += "changed " + Named(entry) + ": " + members + "\n";
  }
  for (const DocumentJson& entry : difference["added"]) out += "added " + Named(entry) + "\n";
  for (const DocumentJson& entry : difference["removed"]) out += "removed " + Named(entry) + "\n";
  return out;
}

}  // namespace pipedb
