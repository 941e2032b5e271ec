// What a save cannot keep of the objects rows share: definitions,
// materials, load cases and bend centres that no row names, the labels
// their 3-character record fields cut or merge, and the members their
// records have no field or room for.
#include <cmath>
#include <string>

#include "records/centre_record.h"
#include "records/definition_record.h"
#include "translation/piping/load_cases.h"
#include "records/load_record.h"
#include "records/material_record.h"
#include "records/piping_fields.h"
#include "objects/save_loss_scan.h"
#include "translation/piping/piping_translation.h"
#include "objects/text_cuts.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_material.h"
#include "text/ascii.h"
#include "text/blank_text.h"
#include "text/length_parsers.h"
#include "text/no_value.h"

namespace tarvex {
namespace {

using namespace TarvexPipeDb;

// Calls `find` with each object of the type that rows name, after telling
// of the objects no row names (a save keeps only what rows name).
template <class Object, class Find>
void ForEachNamed(const SaveLossScan& scan, TarvexPipeTypes type, SaveLossList& losses, Find find) {
  for (auto it = scan.inventory.Begin(type); it != scan.inventory.End(type); ++it) {
    const auto* object = dynamic_cast<const Object*>(*it);
    if (!object || object->GetType() != type) continue;
    if (!scan.IsNamedByRows(type, object->GetId())) {
      losses.Add(*object, "", LossDropped, "not saved: no row names it, and a save keeps only what rows name");
      continue;
    }
    find(*object);
  }
}

std::string KeyOf(const std::string& stored) {
  std::string key = WithoutTrailingSpaces(stored);
  for (char& c : key) c = AsciiUpper(c);
  return key;
}

// The stored labels that a save gives, as stored_labels.h makes them.
void FindStoredLabelLosses(const StoredLabels& labels, size_t width, SaveLossList& losses) {
  const std::string keeps = std::to_string(width) + " characters";
  for (const StoredLabels::Assigned& assigned : labels.All()) {
    if (assigned.shared) {
      const CPipeObject* other = nullptr;
      for (const StoredLabels::Assigned& earlier : labels.All())
        if (earlier.object != assigned.object && KeyOf(earlier.stored) == KeyOf(assigned.stored)) {
          other = earlier.object;
          break;
        }
      losses.Add(*assigned.object, "label", LossMerged,
                 "its label is saved as " + QuotedText(assigned.stored) + ", which " +
                     (other ? DescribeObject(*other) : std::string("another")) +
                     " has too: no other form is left, and the next open reads the two as one");
    } else if (assigned.madeUnique) {
      losses.Add(*assigned.object, "label", LossCut,
                 "its label is saved as " + QuotedText(assigned.stored) + ", made unique: " +
                     QuotedText(assigned.label.substr(0, width)) +
                     " is another's; the keyed database keeps the whole label");
    } else if (assigned.label.size() > width) {
      losses.Add(*assigned.object, "label", LossCut,
                 "its label is saved as " + QuotedText(assigned.stored) + ": the model file keeps " + keeps +
                     ", the keyed database the whole label");
    }
  }
}

// A text member that its record field keeps `stored` of; the spaces that
// pad fixed-width fields do not count.
void FindTextCut(const CPipeObject& object, const char* member, const std::string& given, const std::string& stored,
                 size_t width, SaveLossList& losses) {
  if (WithoutTrailingSpaces(given) == WithoutTrailingSpaces(stored)) return;
  losses.Add(object, member, LossCut,
             "its " + std::string(member) + " " + QuotedText(given) + " is saved as its first " + std::to_string(width) +
                 " characters, " + QuotedText(stored));
}

void FindDefinitionLosses(const SaveLossScan& scan, const CPipeDef& definition, SaveLossList& losses) {
  namespace dr = definition_record;
  namespace comp = companion_record;
  const std::string size = GivenText(definition, "sizeText", definition.GetSizeText());
  // The record keeps whether the size is a name as a flag bit.
  if (definition.IsNamedSize() != 0 && definition.IsNamedSize() != 1)
    losses.Add(definition, "isNamedSize", LossReplaced,
               "its isNamedSize " + std::to_string(definition.IsNamedSize()) +
                   " is stored as a flag: it reads back as " + (StoresSizeName(definition) ? "1" : "0"));
  if (StoresSizeName(definition)) {
    const std::string stored = size.substr(0, dr::kSizeNameLength);
    if (WithoutTrailingSpaces(stored) != WithoutTrailingSpaces(size))
      losses.Add(definition, "sizeText", LossCut,
                 "its sizeText " + QuotedText(size) + " is saved as its first " +
                     std::to_string(dr::kSizeNameLength) + " characters, " + QuotedText(stored));
    const float readBack = ReadNominalSize(stored);
    const float nominal = definition.GetNominalSize();
    if (!IsNoValue(nominal) && !(nominal == readBack))
      losses.Add(definition, "nominalSize", LossDropped,
                 "its nominalSize " + NumberText(nominal) + " is not stored beside the size name " +
                     QuotedText(stored) + ": it reads back as " + NumberText(readBack));
  }
  FindTextCut(definition, "schedule", GivenText(definition, "schedule", definition.GetSchedule()),
              StoredSchedule(definition), dr::kScheduleLength, losses);
  const std::string extraText = GivenText(definition, "extraText", definition.GetExtraText());
  if (PipingSettingsOf(scan.inventory).definitionExtras) {
    FindTextCut(definition, "extraText", extraText, extraText.substr(0, comp::kExtraTextLength),
                comp::kExtraTextLength, losses);
    return;
  }
  const std::string why = ": a definition's extra fields are kept only while the configuration option "
                          "\"bendschedule\" is on";
  if (!IsBlankText(extraText.c_str()))
    losses.Add(definition, "extraText", LossDropped, "its extraText " + QuotedText(extraText) + " is not stored" + why);
  if (!IsNoValue(definition.GetExtraValue()))
    losses.Add(definition, "extraValue", LossDropped,
               "its extraValue " + NumberText(definition.GetExtraValue()) + " is not stored" + why);
}

void FindMaterialLosses(const SaveLossScan& scan, const CPipeMaterial& material, SaveLossList& losses) {
  namespace mr = material_record;
  const int32_t pipingCode = PipingSettingsOf(scan.inventory).pipingCode;
  const bool readAsNumber = MaterialCodeIsNumber(pipingCode);
  const std::string code = GivenText(material, "materialCode", material.GetMaterialCode());
  const std::string storedCode = StoredMaterialCode(material);
  if (material.IsCodeText()) {
    FindTextCut(material, "materialCode", code, storedCode, mr::kCodeLength, losses);
    if (readAsNumber)
      losses.Add(material, "materialCode", LossReplaced,
                 "its materialCode " + QuotedText(storedCode) + " is saved as text, but piping code " +
                     std::to_string(pipingCode) + " reads a material's code as a number (codeValue)");
  } else if (!readAsNumber) {
    losses.Add(material, "codeIsText", LossReplaced,
               "its code is saved as the number " + NumberText(material.GetCodeValue()) + ", but piping code " +
                   std::to_string(pipingCode) + " reads a material's code as text (materialCode)");
  }
  const std::string name = WithoutTrailingSpaces(GivenText(material, "materialName", material.GetMaterialName()));
  const std::string nameReadBack = material.IsCodeText() && !readAsNumber ? storedCode : std::string();
  if (!name.empty() && name != nameReadBack)
    losses.Add(material, "materialName", LossDropped,
               "its materialName " + QuotedText(name) +
                   " is not stored: the model file keeps one text for a material's code and name, and the name "
                   "reads back as " +
                   (nameReadBack.empty() ? std::string("empty") : "the code " + QuotedText(nameReadBack)));
  const std::string type = GivenText(material, "materialType", material.GetMaterialType());
  const std::string storedType = type.substr(0, mr::kMaterialTypeLength);
  if (WithoutTrailingSpaces(storedType) != WithoutTrailingSpaces(type))
    losses.Add(material, "materialType", LossCut,
               "its materialType " + QuotedText(type) + " is saved as its first " +
                   std::to_string(mr::kMaterialTypeLength) + " characters, " + QuotedText(storedType));
  if (material.GetNoUpperTables() != 0)
    for (mr::TableLink link : mr::kUpperRows)
      for (int k = 0; k < CPipeMaterial::kTableSize; ++k)
        if (!IsNoValue(material.GetTable(link.row, k))) {
          losses.Add(material, EntryName("tables", link.row), LossDropped,
                     "its tables row " + std::to_string(link.row) + " is not stored while noUpperTables is 1");
          break;
        }
  if (IsNoValue(material.GetDensity()))
    losses.Add(material, "density", LossZeroed, "its density of no value reads back as 0");
  if (IsNoValue(material.GetPoissonRatio()))
    losses.Add(material, "poissonRatio", LossZeroed, "its poissonRatio of no value reads back as 0");
}

bool SameValue(float given, double kept) {
  return (IsNoValue(given) && std::isnan(kept)) || static_cast<double>(given) == kept;
}

void FindLoadCaseLosses(const CPipeLoad& load, SaveLossList& losses) {
  const WorksheetValues kept = WorksheetValuesOf(load);
  for (int i = 0; i < CPipeLoad::kTemperatureCount; ++i) {
    const float given = load.GetTemperature(i);
    if (!SameValue(given, kept.temperatures[static_cast<size_t>(i)]))
      losses.Add(load, EntryName("temperatures", i), LossDropped,
                 "its T" + std::to_string(i + 1) + " " + NumberText(given) +
                     " is not kept: the keyed database keeps the temperatures and pressures up to the first case "
                     "without either, and the rest read back as 0");
  }
  for (int i = 0; i < CPipeLoad::kPressureCount; ++i) {
    const float given = load.GetPressure(i);
    const double kept_ = kept.pressures[static_cast<size_t>(i)];
    if (IsNoValue(given) && std::isnan(kept_))
      losses.Add(load, EntryName("pressures", i), LossZeroed,
                 "its P" + std::to_string(i + 1) + " of no value reads back as 0");
    else if (!SameValue(given, kept_))
      losses.Add(load, EntryName("pressures", i), LossDropped,
                 "its P" + std::to_string(i + 1) + " " + NumberText(given) +
                     " is not kept: the keyed database keeps the temperatures and pressures up to the first case "
                     "without either, and the rest read back as 0");
  }
  for (int i = 0; i < CPipeLoad::kExtraValueCount; ++i)
    if (load.GetExtraValue(i) != 0.0f)
      losses.Add(load, EntryName("extraValues", i), LossDropped,
                 "its extra value " + std::to_string(i + 1) + " (" + NumberText(load.GetExtraValue(i)) +
                     ") is not stored: it reads back as 0");
}

void FindCentreLosses(const CPipeCenter& centre, SaveLossList& losses) {
  namespace cent = centre_record;
  const std::string label = GivenText(centre, "label", centre.GetLabel());
  const std::string word = NormaliseRadiusWord(label);
  const std::string stored = word.substr(0, cent::kRadiusWordLength);
  if (stored != word)
    losses.Add(centre, "label", LossCut,
               "its radius " + QuotedText(word) + " is saved as its first " + std::to_string(cent::kRadiusWordLength) +
                   " characters, " + QuotedText(stored));
  int32_t error = 0;
  ParseBendRadius(stored.c_str(), error);
  if (error != 0)
    losses.Add(centre, "label", LossReplaced,
               "its label " + QuotedText(label) + " is no bend radius (\"Long\", \"Short\" or a length above 0): "
                                                  "the save gives the bend a radius of 0.00001");
  for (int i = 0; i < CPipeCenter::kCenterValueCount; ++i)
    if (centre.GetCenterValue(i) != 0.0f)
      losses.Add(centre, EntryName("centerValues", i), LossDropped,
                 "its value " + std::to_string(i + 1) + " (" + NumberText(centre.GetCenterValue(i)) +
                     ") is not stored: it reads back as 0");
}

}  // namespace

void FindSectionLosses(const SaveLossScan& scan, SaveLossList& losses) {
  const StoredLabelPlan plan = PlanStoredLabels(scan.inventory);
  ForEachNamed<CPipeDef>(scan, PipeDef, losses,
                         [&](const CPipeDef& definition) { FindDefinitionLosses(scan, definition, losses); });
  FindStoredLabelLosses(plan.definitions, definition_record::kLabelLength, losses);
  ForEachNamed<CPipeMaterial>(scan, PipeMaterial, losses,
                              [&](const CPipeMaterial& material) { FindMaterialLosses(scan, material, losses); });
  FindStoredLabelLosses(plan.materials, material_record::kLabelLength, losses);
  ForEachNamed<CPipeLoad>(scan, PipeLoad, losses, [&](const CPipeLoad& load) { FindLoadCaseLosses(load, losses); });
  FindStoredLabelLosses(plan.loadCases, load_record::kLabelLength, losses);
  ForEachNamed<CPipeCenter>(scan, PipeCenter, losses,
                            [&](const CPipeCenter& centre) { FindCentreLosses(centre, losses); });
}

}  // namespace tarvex
