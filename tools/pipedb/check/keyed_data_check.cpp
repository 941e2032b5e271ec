#include "check/keyed_data_check.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "common/model_paths.h"
#include "common/output.h"
#include "modeldb/database_file.h"
#include "modeldb/model_keys.h"
#include "translation/piping/load_cases.h"

namespace pipedb {
namespace {

using tarvex::NumberedFamily;

constexpr size_t kNameLength = 15;  // names are read into 16 bytes

// The name as the numbered search compares it: at most 15 characters,
// trailing spaces removed.
std::string SearchedName(const tarvex::ModelValue& value) {
  std::string name = tarvex::ValueAsText(value).substr(0, kNameLength);
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

struct Entries {
  std::map<int, std::string> names;  // entry number: its name
  std::set<int> numbers;             // every number that some key of the family carries
};

Entries EntriesOf(const tarvex::ModelValues& values, NumberedFamily family) {
  const std::string prefix = tarvex::EntryKeyPrefix(family);
  Entries entries;
  for (const auto& [key, value] : values) {
    if (key.compare(0, prefix.size(), prefix) != 0) continue;
    int number = 0;
    const char* first = key.data() + prefix.size();
    const auto [end, error] = std::from_chars(first, key.data() + key.size(), number);
    if (error != std::errc() || number < 1) continue;
    entries.numbers.insert(number);
    if (std::string_view(end, static_cast<size_t>(key.data() + key.size() - end)) == ").Name")
      entries.names[number] = SearchedName(value);
  }
  return entries;
}

// The search walks the names 1, 2, ... and stops at the first number
// without one: entries behind that gap, and entries whose name an earlier
// one has, are never found. Answers the names the search can find.
std::vector<std::string> CheckNumberedEntries(const tarvex::ModelValues& values, NumberedFamily family,
                                              const char* what, Problems& problems) {
  const Entries entries = EntriesOf(values, family);
  std::vector<std::string> found;
  int gap = 1;
  for (; entries.names.count(gap); ++gap) {
    const std::string& name = entries.names.at(gap);
    const auto earlier = std::find(found.begin(), found.end(), name);
    if (earlier != found.end())
      problems.push_back({0, std::string(what) + " entry " + std::to_string(gap) + " has the name \"" + Latin1ToUtf8(name) +
                                 "\" of entry " + std::to_string(earlier - found.begin() + 1) +
                                 ": the search never reaches it"});
    found.push_back(name);
  }
  for (int number : entries.numbers)
    if (number > gap)
      problems.push_back({0, std::string(what) + " entry " + std::to_string(number) + " stands behind the gap at entry " +
                                 std::to_string(gap) + ": the search never reaches it"});
  return found;
}

// The whole label that the keyed database keeps for a load record's label,
// or the record's label without one.
std::string WholeLoadLabel(const tarvex::ModelValues& values, const std::string& recordLabel) {
  for (int n = 1;; ++n) {
    const auto name = values.find(tarvex::EntryNameKey(NumberedFamily::kLoadLabel, n));
    if (name == values.end()) return recordLabel;
    if (SearchedName(name->second) != recordLabel) continue;
    const auto whole = values.find(tarvex::WholeLabelKey(NumberedFamily::kLoadLabel, n));
    return whole == values.end() ? recordLabel : SearchedName(whole->second);
  }
}

// The name of the worksheet entry of a load record's label, from the whole
// label that the keyed database keeps for it (the record holds 3 characters).
std::string WorksheetNameFor(const tarvex::ModelValues& values, const std::string& recordLabel) {
  return tarvex::WorksheetName(recordLabel, WholeLoadLabel(values, recordLabel));
}

bool HasWorksheetEntry(const std::vector<std::string>& names, const std::string& label) {
  return std::find(names.begin(), names.end(), label) != names.end();
}

}  // namespace

Problems CheckKeyedData(const fs::path& model, const std::vector<std::string>& loadLabels, int modelSaveNumber) {
  Problems problems;
  const std::optional<fs::path> database = FindCompanion(ModelBase(model), kKeyedDatabase);
  if (!database) {
    // Files of earlier generations have none and open soundly.
    if (!loadLabels.empty())
      problems.push_back({0,
                          "the model has load cases but no keyed database " +
                              FileNameText(CompanionPath(ModelBase(model), kKeyedDatabase).filename().native()) +
                              ": an open takes their temperatures and pressures from the load records, as files of "
                              "earlier generations keep them",
                          true});
    return problems;
  }
  const std::string file = FileNameText(database->filename().native());
  const std::string name = "the keyed database " + file + " ";
  tarvex::StoredSaves saves;
  for (const std::string& problem : tarvex::InspectDatabaseFile(*database, saves))
    problems.push_back({0, name + problem});
  if (!problems.empty()) return problems;
  // The keyed data an open takes: that of the model file's own save (a
  // save killed after its commit leaves it as the previous save, sound).
  const tarvex::StoredSave* own = tarvex::SaveOfModelFile(saves, modelSaveNumber);
  if (!own)
    return {{0, name + "belongs to another save (save " + std::to_string(saves.newest.number.value_or(-1)) +
                    ", the model file's is " + std::to_string(modelSaveNumber) + ")"}};
  const tarvex::ModelValues& values = own->values;
  const std::vector<std::string> worksheet =
      CheckNumberedEntries(values, NumberedFamily::kWorksheet, "worksheet", problems);
  CheckNumberedEntries(values, NumberedFamily::kHistoryFunction, "history function", problems);
  CheckNumberedEntries(values, NumberedFamily::kDefinitionLabel, "definition label", problems);
  CheckNumberedEntries(values, NumberedFamily::kMaterialLabel, "material label", problems);
  CheckNumberedEntries(values, NumberedFamily::kLoadLabel, "load label", problems);
  std::set<std::string> reported;
  for (const std::string& label : loadLabels)
    if (!HasWorksheetEntry(worksheet, WorksheetNameFor(values, label)) && reported.insert(label).second)
      problems.push_back({0, "load case \"" + Latin1ToUtf8(label) + "\" has no worksheet entry in " + file});
  return problems;
}

}  // namespace pipedb
