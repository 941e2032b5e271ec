#include "label_warnings.h"

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "facade/definition_record.h"
#include "facade/load_record.h"
#include "facade/material_record.h"
#include "output.h"
#include "tarvexpipedb/object_inventory.h"
#include "text/ascii.h"
#include "type_names.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;

struct LabelledFamily {
  TarvexPipeTypes type;
  const char* singular;
  const char* plural;
  size_t storedLength;  // the characters of a label that its record keeps
};

constexpr LabelledFamily kFamilies[] = {
    {PipeDef, "definition", "definitions", tarvex::definition_record::kLabelLength},
    {PipeMaterial, "material", "materials", tarvex::material_record::kLabelLength},
    {PipeLoad, "load case", "load cases", tarvex::load_record::kLabelLength},
};

std::string Shown(const std::string& label) { return Quoted(Latin1ToUtf8(label)); }

nlohmann::json Warning(const char* kind, const LabelledFamily& family, const std::vector<std::string>& labels,
                       const std::string& stored, const std::string& message) {
  nlohmann::json shownLabels = nlohmann::json::array();
  for (const std::string& label : labels) shownLabels.push_back(Latin1ToUtf8(label));
  return {{"kind", kind},
          {"typeName", NameOfType(family.type)},
          {"labels", shownLabels},
          {"storedLabel", Latin1ToUtf8(stored)},
          {"message", message}};
}

void AddFamilyWarnings(const CObjectInventory& inventory, const LabelledFamily& family, nlohmann::json& warnings) {
  // The labels of each stored name, ASCII case folded, in id order.
  std::map<std::string, std::vector<std::string>> byStoredName;
  for (auto it = inventory.Begin(family.type); it != inventory.End(family.type); ++it) {
    std::string label = (*it)->GetLabel();
    std::string stored = label.substr(0, family.storedLength);
    if (label.size() > family.storedLength)
      warnings.push_back(Warning("cut", family, {label}, stored,
                                 std::string(family.singular) + " label " + Shown(label) + " is saved as " +
                                     Shown(stored) + ": the model file keeps " +
                                     std::to_string(family.storedLength) + " characters"));
    std::string key = stored;
    for (char& c : key) c = tarvex::AsciiUpper(c);
    byStoredName[key].push_back(label);
  }
  for (const auto& [key, labels] : byStoredName) {
    if (labels.size() < 2) continue;
    std::string list;
    for (const std::string& label : labels) list += (list.empty() ? "" : ", ") + Shown(label);
    std::string stored = labels.front().substr(0, family.storedLength);
    warnings.push_back(Warning("merge", family, labels, stored,
                               std::string(family.plural) + " " + list + " are saved under one name, " +
                                   Shown(stored) + ", and read back as one " + family.singular));
  }
}

}  // namespace

nlohmann::json LabelWarnings(const CObjectInventory& inventory) {
  nlohmann::json warnings = nlohmann::json::array();
  for (const LabelledFamily& family : kFamilies) AddFamilyWarnings(inventory, family, warnings);
  return warnings;
}

void ReportWarnings(const nlohmann::json& warnings) {
  for (const nlohmann::json& warning : warnings)
    std::cerr << "pipedb: warning: " << warning["message"].get<std::string>() << '\n';
}

}  // namespace pipedb
