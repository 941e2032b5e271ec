#include "document/sizes_by_name.h"

#include <string>

#include "document/model_document.h"
#include "document/member_values.h"
#include "lib/pipe_size.h"

namespace pipedb {
namespace {

constexpr const char* kSizeKey = "nps";
constexpr const char* kScheduleKey = "schedule";
// The members that a size by name sets, and that the document may not give beside it.
constexpr const char* kSetBySize[] = {"isNamedSize", "nominalSize", "defValues", "sizeText"};

// An object of the type, by its "typeName" or its "type", whatever else
// those hold (the reader says what is wrong with them).
bool IsOfType(const DocumentJson& object, const char* typeName, int type) {
  if (!object.is_object()) return false;
  auto name = object.find("typeName");
  if (name != object.end() && name->is_string() && *name == typeName) return true;
  auto number = object.find("type");
  return number != object.end() && number->is_number_integer() && *number == type;
}

bool IsDefinition(const DocumentJson& object) { return IsOfType(object, "PipeDef", 8); }

bool GivesSizeByName(const DocumentJson& object) {
  if (!IsDefinition(object)) return false;
  auto members = object.find("members");
  return members != object.end() && members->is_object() && members->contains(kSizeKey);
}

// The document's input unit system, when its PipeUnits gives one.
int DocumentSystem(const DocumentJson& objects, int defaultSystem) {
  for (const DocumentJson& object : objects) {
    if (!IsOfType(object, "PipeUnits", 3)) continue;
    auto members = object.find("members");
    if (members == object.end() || !members->is_object()) continue;
    auto input = members->find("inputUnits");
    if (input != members->end() && input->is_number_integer() && *input >= 1 && *input <= 4) return input->get<int>();
  }
  return defaultSystem;
}

// A size as text: "6", or a number of inches written as a number.
std::string SizeText(const DocumentJson& value, const std::string& pointer) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return value.dump();
  throw DocumentError(pointer, "expected the nominal pipe size as the pipe library names it (\"6\", \"1-1/4\")");
}

}  // namespace

bool HasSizesByName(const DocumentJson& document) {
  auto objects = document.find("objects");
  if (objects == document.end() || !objects->is_array()) return false;
  for (const DocumentJson& object : *objects)
    if (GivesSizeByName(object)) return true;
  return false;
}

void ResolveSizesByName(DocumentJson& document, const tarvex::PipeLibrary& library, int defaultSystem) {
  DocumentJson& objects = document["objects"];
  const int system = DocumentSystem(objects, defaultSystem);
  for (size_t i = 0; i < objects.size(); ++i) {
    if (!GivesSizeByName(objects[i])) continue;
    DocumentJson& members = objects[i]["members"];
    const std::string at = "/objects/" + std::to_string(i) + "/members";
    for (const char* member : kSetBySize)
      if (members.contains(member))
        throw DocumentError(at + "/" + member, std::string("a definition that gives its size by name (\"nps\") takes ") + member +
                                                    " from the pipe library: give the one or the other");
    if (!members.contains(kScheduleKey))
      throw DocumentError(at, "a size by name (\"nps\") needs its \"schedule\": a schedule number or a weight "
                              "class (STD, XS, XXS)");
    if (!members[kScheduleKey].is_string())
      throw DocumentError(at + "/" + kScheduleKey, "expected a schedule number or weight class as text (\"40\", \"STD\")");
    const std::string size = SizeText(members[kSizeKey], at + "/" + kSizeKey);
    PipeSectionLookup found =
        FindPipeSection(library, size, members[kScheduleKey].get<std::string>(),
                        static_cast<TarvexPipeDb::TarvexPipeUnits>(system));
    if (!found.section) throw DocumentError(at + "/" + kSizeKey, found.missing);
    members.erase(kSizeKey);
    members["isNamedSize"] = 0;
    members["nominalSize"] = found.section->nominalSize
                                 ? FloatValue(static_cast<float>(*found.section->nominalSize))
                                 : DocumentJson(nullptr);
    members["defValues"] = {FloatValue(static_cast<float>(found.section->outsideDiameter)),
                            FloatValue(static_cast<float>(found.section->wall))};
  }
}

}  // namespace pipedb
