#include "document/model_document.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "common/output.h"
#include "common/type_names.h"
#include "document/member_tables.h"
#include "document/member_values.h"
#include "document/object_list.h"
#include "records/row_record.h"
#include "store/header_layout.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_extra_data.h"
#include "tarvexpipedb/pipe_row.h"
#include "tarvexpipedb/pipe_view_settings.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;

constexpr const char* kDocumentKeys[] = {"format", "formatVersion", "file", "objects"};
constexpr const char* kEntryKeys[] = {"type",    "typeName",    "id",        "label",
                                      "subType", "subTypeName", "fullLabel", "members"};

// The objects a model holds once, under a reserved id.
struct FixedId {
  TarvexPipeTypes type;
  int32_t id;
};
constexpr FixedId kFixedIds[] = {
    {PipeGlobals, kGlobalsId},           {PipeProject, kProjectId},   {PipeUnits, kUnitsId},
    {PipeCNF, kCnfId},                   {PipeViewSettings, kViewSettingsId}, {PipeLoadCombo, kLoadComboId},
    {PipeHarmonicUser, kHarmonicUserId}, {PipeSeismic, kSeismicId},   {PipeWind, kWindId},
    {PipeResponse, kResponseId},         {PipeHistoryLoad, kHistoryLoadId},   {PipePitch, kPitchId},
};

// What a row names by id.
struct Reference {
  int32_t (CPipeRow::*get)() const;
  const char* member;
  TarvexPipeTypes type;
  const char* noun;
};
constexpr Reference kRowReferences[] = {
    {&CPipeRow::GetDefId, "defId", PipeDef, "definition"},
    {&CPipeRow::GetMaterialId, "materialId", PipeMaterial, "material"},
    {&CPipeRow::GetLoadId, "loadId", PipeLoad, "load case"},
    {&CPipeRow::GetCenterId, "centerId", PipeCenter, "bend centre"},
    {&CPipeRow::GetExtraDataId1, "extraDataId1", PipeExtraData, "element data"},
    {&CPipeRow::GetExtraDataId2, "extraDataId2", PipeExtraData, "element data"},
    {&CPipeRow::GetExtraDataId3, "extraDataId3", PipeExtraData, "element data"},
};

// Objects that rows name by ids from 1.
constexpr TarvexPipeTypes kNamedByRows[] = {PipeDef, PipeMaterial, PipeLoad, PipeCenter, PipeExtraData};

// One entry of "objects", its envelope read and checked.
struct Entry {
  size_t index;
  TarvexPipeTypes type;
  TarvexPipeTypes subType;  // element data only
  int32_t id;
  const DocumentJson* json;

  std::string Pointer() const { return "/objects/" + std::to_string(index); }
  std::string Pointer(const char* key) const { return Pointer() + "/" + key; }
};

// Runs `read`; its ValueError becomes a DocumentError at `pointer`.
template <class Read>
auto Reading(const std::string& pointer, Read read) {
  try {
    return read();
  } catch (const ValueError& e) {
    throw DocumentError(pointer + e.Where(), e.what());
  }
}

std::string Listed(std::span<const char* const> names) {
  std::string list;
  for (const char* name : names) list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

void CheckKeys(const DocumentJson& object, std::span<const char* const> keys, const std::string& pointer,
               const char* what) {
  std::vector<bool> seen(keys.size());
  for (const auto& item : object.items()) {
    const std::string& key = item.key();
    auto known = std::find_if(keys.begin(), keys.end(), [&](const char* name) { return key == name; });
    if (known == keys.end())
      throw DocumentError(pointer + "/" + PointerToken(key),
                          std::string("unknown key of ") + what + "; the keys are " + Listed(keys));
    if (seen[known - keys.begin()]) throw DocumentError(pointer + "/" + PointerToken(key), "duplicate key");
    seen[known - keys.begin()] = true;
  }
}

int32_t ReadId(const DocumentJson& value, const std::string& pointer) {
  return Reading(pointer, [&] {
    int32_t id = 0;
    ReadInto(id, value);
    return id;
  });
}

// The type an entry gives by number, by name, or by both when they agree.
TarvexPipeTypes TypeOf(const DocumentJson& entry, const std::string& pointer, const char* numberKey, const char* nameKey,
                       std::span<const TypeName> names, const char* what) {
  std::optional<TarvexPipeTypes> byNumber, byName;
  if (entry.contains(numberKey)) {
    int32_t number = ReadId(entry[numberKey], pointer + "/" + numberKey);
    for (const TypeName& known : names)
      if (known.type == number) byNumber = known.type;
    if (!byNumber)
      throw DocumentError(pointer + "/" + numberKey, "unknown " + std::string(what) + " " + std::to_string(number));
  }
  if (entry.contains(nameKey)) {
    std::string name = Reading(pointer + "/" + nameKey, [&] { return ReadText(entry[nameKey], 64); });
    for (const TypeName& known : names)
      if (name == known.name) byName = known.type;
    if (!byName) throw DocumentError(pointer + "/" + nameKey, "unknown " + std::string(what) + " " + Quoted(name));
  }
  if (!byNumber && !byName)
    throw DocumentError(pointer, std::string("expected \"") + numberKey + "\" or \"" + nameKey + "\"");
  if (byNumber && byName && *byNumber != *byName)
    throw DocumentError(pointer + "/" + nameKey, std::string(NameOfType(*byName)) + " is not " + what + " " +
                                                     std::to_string(*byNumber) + " (" + NameOfType(*byNumber) + ")");
  return byNumber ? *byNumber : *byName;
}

std::optional<int32_t> FixedIdOf(TarvexPipeTypes type) {
  for (const FixedId& fixed : kFixedIds)
    if (fixed.type == type) return fixed.id;
  return std::nullopt;
}

Entry ReadEntry(const DocumentJson& json, size_t index) {
  Entry entry{index, static_cast<TarvexPipeTypes>(0), static_cast<TarvexPipeTypes>(0), 0, &json};
  if (!json.is_object()) throw DocumentError(entry.Pointer(), "expected an object");
  CheckKeys(json, kEntryKeys, entry.Pointer(), "an object");
  entry.type = TypeOf(json, entry.Pointer(), "type", "typeName", ObjectTypeNames(), "type");
  if (entry.type == PipeExtraData) {
    entry.subType = TypeOf(json, entry.Pointer(), "subType", "subTypeName", ElementSubtypeNames(), "subtype");
  } else if (json.contains("subType") || json.contains("subTypeName")) {
    throw DocumentError(entry.Pointer(json.contains("subType") ? "subType" : "subTypeName"),
                        "only element data (type 12) have a subtype");
  }

  std::optional<int32_t> fixed = FixedIdOf(entry.type);
  if (!json.contains("id")) {
    if (!fixed) throw DocumentError(entry.Pointer(), "expected \"id\"");
    entry.id = *fixed;
    return entry;
  }
  entry.id = ReadId(json["id"], entry.Pointer("id"));
  if (fixed && entry.id != *fixed)
    throw DocumentError(entry.Pointer("id"), std::string("out of range: ") + NameOfType(entry.type) +
                                                 " always has the id " + std::to_string(*fixed));
  bool isPosition = entry.type == PipeRow || entry.type == PipeComment;
  if (isPosition && (entry.id < 1 || entry.id > tarvex::kMaxRows))
    throw DocumentError(entry.Pointer("id"), "out of range: the id of a row or comment is its position, 1 to " +
                                                 std::to_string(tarvex::kMaxRows));
  bool named = std::find(std::begin(kNamedByRows), std::end(kNamedByRows), entry.type) != std::end(kNamedByRows);
  if (named && entry.id < 1) throw DocumentError(entry.Pointer("id"), "out of range: rows name these by ids from 1");
  return entry;
}

// Every entry, refusing two objects of one type and id, and a row and a
// comment at one position.
std::vector<Entry> ReadEntries(const DocumentJson& objects) {
  std::vector<Entry> entries;
  std::map<std::pair<int32_t, int32_t>, size_t> seen;
  std::map<int32_t, size_t> positions;
  for (size_t i = 0; i < objects.size(); ++i) {
    Entry entry = ReadEntry(objects[i], i);
    auto [at, isNew] = seen.insert({{entry.type, entry.id}, i});
    if (!isNew)
      throw DocumentError(entry.Pointer("id"), "duplicate id " + std::to_string(entry.id) + " of " +
                                                   NameOfType(entry.type) + " (also at /objects/" +
                                                   std::to_string(at->second) + ")");
    if (entry.type == PipeRow || entry.type == PipeComment) {
      auto [taken, isFree] = positions.insert({entry.id, i});
      if (!isFree)
        throw DocumentError(entry.Pointer("id"), "duplicate position " + std::to_string(entry.id) +
                                                     ": rows and comments share the positions (also at /objects/" +
                                                     std::to_string(taken->second) + ")");
    }
    entries.push_back(entry);
  }
  return entries;
}

void CheckDocument(const DocumentJson& document) {
  if (!document.is_object()) throw DocumentError("", "expected an object with \"formatVersion\" and \"objects\"");
  CheckKeys(document, kDocumentKeys, "", "a model document");
  if (document.contains("format") && document["format"] != kDocumentFormat)
    throw DocumentError("/format", std::string("expected \"") + kDocumentFormat + "\"");
  if (!document.contains("formatVersion"))
    throw DocumentError("", "expected \"formatVersion\": " + std::to_string(kDocumentFormatVersion));
  if (document["formatVersion"] != kDocumentFormatVersion)
    throw DocumentError("/formatVersion", "this pipedb reads format version " +
                                              std::to_string(kDocumentFormatVersion) + " only");
  if (!document.contains("objects") || !document["objects"].is_array())
    throw DocumentError(document.contains("objects") ? "/objects" : "", "expected \"objects\": an array");
}

// The object an entry describes: the one a new model holds already
// (globals, project, units, configuration), or a new one.
CPipeObject* Make(const Entry& entry, CObjectInventory& inventory) {
  if (CPipeObject* held = inventory.GetObjectById(entry.id, entry.type)) return held;
  if (entry.type == PipeViewSettings) {
    auto made = std::make_unique<CPipeViewSettings>();
    made->SetId(kViewSettingsId);
    if (inventory.AddObject(made.get())) return made.release();
  }
  CPipeObject* made = inventory.CreateNewObject(entry.type, entry.id, entry.subType);
  if (!made) throw DocumentError(entry.Pointer("type"), "the library makes no such object");
  return made;
}

// CreateNewObject starts an item as a copy of the latest of its kind; an
// item of a document starts from its class's defaults, as any other object.
void ResetToDefaults(CPipeExtraData& item) {
  CObjectInventory scratch;
  if (item.GetSubType() == PipeHarmonic) scratch.CreateNewObject(PipeHarmonicUser, 1, {});
  auto* fresh = dynamic_cast<CPipeExtraData*>(scratch.CreateNewObject(PipeExtraData, 0, item.GetSubType()));
  if (fresh) fresh->CopySubTypeData(&item);
}

CPipeObject* MakeItem(const Entry& entry, CObjectInventory& inventory) {
  // The inventory makes a harmonic excitation only beside harmonic
  // settings, which a model may lack (an open makes the items all the
  // same): settings made for the purpose go again at once.
  bool lendSettings = entry.subType == PipeHarmonic && inventory.GetCountByType(PipeHarmonicUser) == 0;
  if (lendSettings) inventory.CreateNewObject(PipeHarmonicUser, kHarmonicUserId, {});
  auto* made = dynamic_cast<CPipeExtraData*>(inventory.CreateNewObject(PipeExtraData, entry.id, entry.subType));
  if (lendSettings) inventory.RemoveObject(PipeHarmonicUser, kHarmonicUserId);
  if (!made) throw DocumentError(entry.Pointer("subType"), "the library makes no such element data");
  ResetToDefaults(*made);
  return made;
}

void SetLabelAndMembers(const Entry& entry, CPipeObject& object) {
  const DocumentJson& json = *entry.json;
  if (json.contains("label"))
    object.SetLabel(Reading(entry.Pointer("label"),
                            [&] { return ReadText(json["label"], CPipeObject::kLabelSize - 1); })
                        .c_str());
  if (!json.contains("members")) return;
  const ClassMembers* dumped = ClassMembersOf(entry.type == PipeExtraData ? entry.subType : entry.type);
  if (!dumped) throw DocumentError(entry.Pointer("members"), "this object has no members to set");
  Reading(entry.Pointer("members"), [&] { dumped->assign(object, json["members"]); });
}

// The object of the entry, made (or taken) and given its label and members.
CPipeObject& MadeObject(const Entry& entry, CObjectInventory& inventory) {
  CPipeObject* object = entry.type == PipeExtraData ? MakeItem(entry, inventory) : Make(entry, inventory);
  SetLabelAndMembers(entry, *object);
  return *object;
}

// A row gives its kind: left out, a new row's "From" would start a new,
// unconnected run where the writer most likely meant it to go on.
void CheckRowKind(const Entry& entry) {
  const DocumentJson& json = *entry.json;
  if (json.contains("members") && json["members"].contains("kind")) return;
  throw DocumentError(json.contains("members") ? entry.Pointer("members") : entry.Pointer(),
                      "expected \"kind\": a row is \"From\" (it starts a run), \"To\" (it continues from the "
                      "previous point) or \"Comment\"");
}

// A point whose element has no section: the save keeps the row as it is,
// but an analysis has nothing to take its pipe from.
BuiltModel::Warning NoDefinitionWarning(const Entry& entry, const CPipeRow& row) {
  return {entry.index, entry.Pointer(),
          "row " + std::to_string(entry.id) + " " + Quoted(Latin1ToUtf8(row.GetLabel())) +
              " names no definition (defId): the element that ends at it has no section"};
}

// Builds the document's tree as the parser reads it. Keys are appended to
// their object as they come, without the search for one already there that
// a map insertion makes (a key given twice is refused when the reader
// checks the object's keys).
class TreeBuilder {
 public:
  TreeBuilder(DocumentJson& root, std::string_view text) : root_(root), text_(text) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(DocumentJson::number_integer_t value) { return Put(value); }
  bool number_unsigned(DocumentJson::number_unsigned_t value) { return Put(value); }
  bool number_float(DocumentJson::number_float_t value, const std::string&) { return Put(value); }
  bool string(std::string& value) { return Put(std::move(value)); }
  bool binary(DocumentJson::binary_t& value) { return Put(DocumentJson::binary(std::move(value))); }
  bool start_object(std::size_t) { return Open(DocumentJson::object()); }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(DocumentJson::array()); }
  bool end_array() { return Close(); }
  bool key(std::string& name) {
    lastKeys_.back() = PointerToken(name);
    auto& keys = open_.back()->get_ref<DocumentJson::object_t&>();
    keys.emplace_back(std::move(name), nullptr);
    pending_ = &keys.back().second;
    return true;
  }
  // At the pointer of the value being read, with the line and column where
  // the parser stopped (a number too large for any float names none of its own).
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
    std::string message = error.what();
    size_t cut = message.find("] ");
    if (cut != std::string::npos) message = message.substr(cut + 2);
    if (message.find(" at line ") == std::string::npos) message += " at " + LineAndColumn(position);
    std::string pointer;
    for (const std::string& token : tokens_) pointer += token;
    throw DocumentError(pointer + NextToken(), "not valid JSON: " + message);
  }

 private:
  // The value's place: the root, the key just read, or the end of the open
  // array. The places of the open containers stay put: only the innermost
  // one grows.
  template <class V>
  DocumentJson* Place(V&& value) {
    if (open_.empty()) return &(root_ = std::forward<V>(value));
    DocumentJson* parent = open_.back();
    if (parent->is_object()) return &(*pending_ = std::forward<V>(value));
    auto& elements = parent->get_ref<DocumentJson::array_t&>();
    elements.emplace_back(std::forward<V>(value));
    return &elements.back();
  }
  template <class V>
  bool Put(V&& value) {
    Place(std::forward<V>(value));
    return true;
  }
  bool Open(DocumentJson container) {
    tokens_.push_back(NextToken());
    open_.push_back(Place(std::move(container)));
    lastKeys_.emplace_back();
    return true;
  }
  bool Close() {
    open_.pop_back();
    tokens_.pop_back();
    lastKeys_.pop_back();
    return true;
  }
  // The pointer token of the value the parser reads next: the key just read,
  // or the next index of the open array.
  std::string NextToken() const {
    if (open_.empty()) return "";
    if (open_.back()->is_object()) return "/" + lastKeys_.back();
    return "/" + std::to_string(open_.back()->size());
  }
  std::string LineAndColumn(std::size_t position) const {
    const std::string_view before = text_.substr(0, std::min(position, text_.size()));
    const size_t lineStart = before.rfind('\n');
    const size_t line = static_cast<size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    const size_t column = lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
  }

  DocumentJson& root_;
  std::string_view text_;
  std::vector<DocumentJson*> open_;
  std::vector<std::string> tokens_;    // how each open container is reached from its parent
  std::vector<std::string> lastKeys_;  // the last key read in each open container
  DocumentJson* pending_ = nullptr;
};

}  // namespace

DocumentError::DocumentError(const std::string& pointer, const std::string& message)
    : CommandFailure(pointer.empty() ? message : pointer + ": " + message), pointer_(pointer), message_(message) {}

DocumentJson ModelDocument(const CObjectInventory& inventory, const std::string& file) {
  std::vector<CPipeObject*> all = AllObjects(inventory);
  DocumentJson objects = DocumentJson::array();
  objects.get_ref<DocumentJson::array_t&>().reserve(all.size());
  for (CPipeObject* object : all) objects.push_back(ObjectEntry(*object));
  DocumentJson document = {{"format", kDocumentFormat}, {"formatVersion", kDocumentFormatVersion}};
  if (!file.empty()) document["file"] = file;
  document["objects"] = std::move(objects);
  return document;
}

namespace {

// A document's text, one object a line: `eachObject(write)` calls
// write(entry) for each object in turn. One serializer writes them all.
template <class EachObject>
std::string DocumentLines(EachObject eachObject) {
  std::string text;
  nlohmann::detail::serializer<DocumentJson> serializer(nlohmann::detail::output_adapter<char>(text), ' ');
  text += "{\"format\": ";
  serializer.dump(DocumentJson(kDocumentFormat), false, false, 0);
  text += ", \"formatVersion\": " + std::to_string(kDocumentFormatVersion) + ", \"objects\": [";
  bool first = true;
  eachObject([&](const DocumentJson& entry) {
    text += first ? "\n" : ",\n";
    first = false;
    serializer.dump(entry, false, false, 0);
  });
  return text + "\n]}\n";
}

}  // namespace

std::string DocumentText(const CObjectInventory& inventory) {
  // Each entry is made as it is written.
  return DocumentLines([&](auto write) {
    for (CPipeObject* object : AllObjects(inventory)) write(ObjectEntry(*object));
  });
}

std::string DocumentText(const DocumentJson& document) {
  return DocumentLines([&](auto write) {
    for (const DocumentJson& entry : document["objects"]) write(entry);
  });
}

DocumentJson ParseDocument(const std::string& text) {
  DocumentJson document;
  TreeBuilder builder(document, text);
  DocumentJson::sax_parse(text.data(), text.data() + text.size(), &builder);
  return document;
}

std::string BuiltModel::PointerOf(TarvexPipeTypes type, int32_t id, const std::string& member) const {
  auto found = entries_.find({type, id});
  if (found == entries_.end()) return "";
  std::string pointer = "/objects/" + std::to_string(found->second);
  if (member.empty()) return pointer;
  if (member == "label") return pointer + "/label";
  return pointer + "/members/" + member;
}

size_t BuiltModel::IndexOf(TarvexPipeTypes type, int32_t id) const {
  auto found = entries_.find({type, id});
  return found == entries_.end() ? std::numeric_limits<size_t>::max() : found->second;
}

CPipeObject& BuildObject(const DocumentJson& json, CObjectInventory& inventory) {
  return MadeObject(ReadEntry(json, 0), inventory);
}

BuiltModel BuildModel(const DocumentJson& document, CObjectInventory& inventory) {
  CheckDocument(document);
  std::vector<Entry> entries = ReadEntries(document["objects"]);

  // Element data last, in the order of their ids, so that ids numbered from 1 stay as they are.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    bool aItem = a.type == PipeExtraData, bItem = b.type == PipeExtraData;
    return aItem != bItem ? bItem : aItem && a.id < b.id;
  });
  BuiltModel model;
  std::vector<std::pair<const Entry*, CPipeObject*>> made;
  std::map<int32_t, int32_t> itemIds;  // the document's id of an item -> its id in the model
  for (const Entry& entry : entries) {
    CPipeObject& object = MadeObject(entry, inventory);
    if (entry.type == PipeExtraData) itemIds[entry.id] = object.GetId();
    model.Note(entry.type, object.GetId(), entry.index);
    made.push_back({&entry, &object});
  }

  for (auto [entry, object] : made) {
    auto* row = dynamic_cast<CPipeRow*>(object);
    if (entry->type != PipeRow || !row) continue;
    for (const Reference& reference : kRowReferences) {
      int32_t id = (row->*reference.get)();
      if (id == 0) continue;
      bool held = reference.type == PipeExtraData ? itemIds.count(id) > 0
                                                   : inventory.DoesObjectExistById(id, reference.type);
      if (!held)
        throw DocumentError(entry->Pointer() + "/members/" + reference.member,
                            "names " + std::string(reference.noun) + " " + std::to_string(id) +
                                ", which the document does not hold");
    }
    for (int slot = 1; slot <= 3; ++slot)
      if (int32_t id = row->GetExtraDataId(slot)) row->SetExtraDataId(slot, itemIds[id]);
    CheckRowKind(*entry);
    const std::string_view kind = row->GetKind();
    if ((kind == tarvex::row_kind::kFromText || kind == tarvex::row_kind::kToText) && row->GetDefId() == 0)
      model.warnings.push_back(NoDefinitionWarning(*entry, *row));
  }
  return model;
}

}  // namespace pipedb
