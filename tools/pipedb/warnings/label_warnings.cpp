#include "warnings/label_warnings.h"

#include <iostream>
#include <string>

#include "common/output.h"
#include "common/type_names.h"
#include "records/definition_record.h"
#include "records/load_record.h"
#include "records/material_record.h"
#include "tarvexpipedb/object_inventory.h"
#include "translation/piping/piping_translation.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;

struct LabelledFamily {
  TarvexPipeTypes type;
  const char* singular;
  size_t storedLength;  // the characters of a label that its record keeps
  const tarvex::StoredLabels tarvex::StoredLabelPlan::*labels;
};

constexpr LabelledFamily kFamilies[] = {
    {PipeDef, "definition", tarvex::definition_record::kLabelLength, &tarvex::StoredLabelPlan::definitions},
    {PipeMaterial, "material", tarvex::material_record::kLabelLength, &tarvex::StoredLabelPlan::materials},
    {PipeLoad, "load case", tarvex::load_record::kLabelLength, &tarvex::StoredLabelPlan::loadCases},
};

std::string Shown(const std::string& label) { return Quoted(Latin1ToUtf8(label)); }

nlohmann::json Warning(const char* kind, const LabelledFamily& family, const std::string& label,
                       const std::string& stored, const std::string& message) {
  return {{"kind", kind},
          {"typeName", NameOfType(family.type)},
          {"labels", nlohmann::json::array({Latin1ToUtf8(label)})},
          {"storedLabel", Latin1ToUtf8(stored)},
          {"message", message}};
}

void AddFamilyWarnings(const tarvex::StoredLabelPlan& plan, const LabelledFamily& family, nlohmann::json& warnings) {
  const std::string keeps = std::to_string(family.storedLength) + " characters";
  for (const tarvex::StoredLabels::Assigned& assigned : (plan.*family.labels).All()) {
    const std::string& label = assigned.label;
    if (assigned.shared) {
      warnings.push_back(Warning("merge", family, label, assigned.stored,
                                 std::string(family.singular) + " " + Shown(label) + " is saved under the label " +
                                     Shown(assigned.stored) + ", which another has: no unique form is left, and " +
                                     "the two are read back as one"));
    } else if (assigned.madeUnique) {
      const std::string cut = label.substr(0, family.storedLength);
      warnings.push_back(Warning("unique", family, label, assigned.stored,
                                 std::string(family.singular) + " " + Shown(label) + " is saved under the label " +
                                     Shown(assigned.stored) + ", made unique: " + Shown(cut) +
                                     " is another's; the keyed database keeps the whole label"));
    } else if (label.size() > family.storedLength) {
      warnings.push_back(Warning("cut", family, label, assigned.stored,
                                 std::string(family.singular) + " label " + Shown(label) + " is saved as " +
                                     Shown(assigned.stored) + ": the model file keeps " + keeps +
                                     ", the keyed database the whole label"));
    }
  }
}

}  // namespace

nlohmann::json LabelWarnings(const CObjectInventory& inventory) {
  const tarvex::StoredLabelPlan plan = tarvex::PlanStoredLabels(inventory);
  nlohmann::json warnings = nlohmann::json::array();
  for (const LabelledFamily& family : kFamilies) AddFamilyWarnings(plan, family, warnings);
  return warnings;
}

void ReportWarnings(const nlohmann::json& warnings) {
  for (const nlohmann::json& warning : warnings)
    std::cerr << "pipedb: warning: " << warning["message"].get<std::string>() << '\n';
}

}  // namespace pipedb
