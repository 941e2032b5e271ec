#include "warnings/table_warnings.h"

#include <map>
#include <string>
#include <vector>

#include "common/output.h"
#include "common/type_names.h"
#include "records/user_table_record.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_user_tables.h"
#include "translation/settings/settings_translation.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;

constexpr size_t kStoredLabel = tarvex::user_history_record::kLabelLength;

std::string Shown(const std::string& label) { return Quoted(Latin1ToUtf8(label)); }

nlohmann::json Warning(const char* kind, TarvexPipeTypes type, const std::vector<std::string>& labels,
                       const std::string& message) {
  nlohmann::json shownLabels = nlohmann::json::array();
  for (const std::string& label : labels) shownLabels.push_back(Latin1ToUtf8(label));
  return {{"kind", kind}, {"typeName", NameOfType(type)}, {"labels", shownLabels}, {"message", message}};
}

std::string Named(const char* noun, const CPipeObject& object) {
  return std::string(noun) + " " + std::to_string(object.GetId()) + " " + Shown(object.GetLabel());
}

void AddSpectrumWarnings(const CObjectInventory& inventory, nlohmann::json& warnings) {
  for (auto it = inventory.Begin(PipeSpectrumUser); it != inventory.End(PipeSpectrumUser); ++it) {
    const CPipeObject* object = *it;
    const auto* spectrum = dynamic_cast<const CPipeSpectrumUser*>(object);
    if (!spectrum) continue;
    const int kept = static_cast<int>(spectrum->GetRowCount());
    for (int row = kept; row < CPipeSpectrumUser::kMaxRows; ++row) {
      if (spectrum->GetFirstColumn(row) == 0.0f && spectrum->GetSecondColumn(row) == 0.0f) continue;
      warnings.push_back(Warning("rows", PipeSpectrumUser, {object->GetLabel()},
                                 Named("user spectrum", *object) + " keeps its first " + std::to_string(kept) +
                                     " rows: row " + std::to_string(kept + 1) +
                                     " has a zero, and the rows after it are not saved"));
      break;
    }
  }
}

void AddHistoryWarnings(const CObjectInventory& inventory, nlohmann::json& warnings) {
  std::map<std::string, std::vector<std::string>> byStoredName;
  for (auto it = inventory.Begin(PipeHistoryUser); it != inventory.End(PipeHistoryUser); ++it) {
    const CPipeObject* object = *it;
    const auto* function = dynamic_cast<const CPipeHistoryUser*>(object);
    if (!function) continue;
    const int last = tarvex::LastStoredHistoryGroup(*function);
    if (last < 0) {
      warnings.push_back(Warning("dropped", PipeHistoryUser, {object->GetLabel()},
                                 Named("time-history function", *object) +
                                     " is not saved: none of its times is other than 0"));
      continue;
    }
    const int stored = (last + 1) * tarvex::user_history_record::kPointsPerRecord;
    for (int point = stored; point < CPipeHistoryUser::kMaxPoints; ++point) {
      if (function->GetValue(point) == 0.0f) continue;
      warnings.push_back(Warning("points", PipeHistoryUser, {object->GetLabel()},
                                 Named("time-history function", *object) + " keeps its first " +
                                     std::to_string(stored) + " points: the points after its last time other " +
                                     "than 0 are not saved"));
      break;
    }
    std::string stored8 = std::string(object->GetLabel()).substr(0, kStoredLabel);
    stored8.erase(stored8.find_last_not_of(' ') + 1);  // the model database ignores trailing spaces
    byStoredName[stored8].push_back(object->GetLabel());
  }
  for (const auto& [stored8, labels] : byStoredName) {
    if (labels.size() < 2) continue;
    std::string list;
    for (const std::string& label : labels) list += (list.empty() ? "" : ", ") + Shown(label);
    warnings.push_back(Warning("merge", PipeHistoryUser, labels,
                               "time-history functions " + list + " are saved under one name, " + Shown(stored8) +
                                   ", and read back with the points of the last one"));
  }
}

}  // namespace

nlohmann::json UserTableWarnings(const CObjectInventory& inventory) {
  nlohmann::json warnings = nlohmann::json::array();
  AddSpectrumWarnings(inventory, warnings);
  AddHistoryWarnings(inventory, warnings);
  return warnings;
}

}  // namespace pipedb
