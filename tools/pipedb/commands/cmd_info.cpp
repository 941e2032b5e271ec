// pipedb info MODEL: what a model is, as its file stores it (version and
// project texts, settings, time stamps, change counts, record store use),
// the objects that opening it gives, counted by type, its load combinations
// (how many, and whether they are the defaults), and what a save would drop
// or change: damaged links, labels it cuts or makes unique, user-table rows,
// points and functions.
#include <charconv>
#include <iostream>
#include <memory>

#include "commands/command.h"
#include "commands/options.h"
#include "common/model_paths.h"
#include "common/model_session.h"
#include "common/model_units.h"
#include "common/object_counts.h"
#include "common/output.h"
#include "common/private_copy.h"
#include "document/load_combinations.h"
#include "modeldb/database_file.h"
#include "stored/stored_model.h"
#include "warnings/damaged_links.h"
#include "warnings/save_loss_warnings.h"

namespace pipedb {
namespace {

namespace mh = tarvex::model_header;

struct InfoArguments {
  std::string model;
  OpenOptions open;
  bool json = false;
};

std::string Text(const StoredModel& model, int offset, int width) {
  return Latin1ToUtf8(model.HeaderText(offset, width));
}
std::string Stamp(const StoredModel& model, int offset) { return Text(model, offset, mh::kStampSize); }

// The whole days of editing time, stored as "00/%2d/00"; blank is none.
int EditingDays(const StoredModel& model) {
  std::string text = model.HeaderText(mh::kEditingDays, mh::kStampSize);
  size_t at = text.find('/');
  if (at == std::string::npos) return 0;
  const char* first = text.data() + at + 1;
  const char* last = text.data() + text.size();
  while (first < last && *first == ' ') ++first;
  int days = 0;
  std::from_chars(first, last, days);
  return days;
}

int FreeRecords(const StoredModel& model) {
  int free = 0;
  for (int index = 1; index <= model.RecordsRead(); ++index)
    free += static_cast<int8_t>(model.Record(index)[0]) == tarvex::kFreeRecordType;
  return free;
}

// The keyed database beside the model, with the number of its entries
// (counted in the private copy, null when it cannot be read); null when
// there is none.
nlohmann::json KeyedDatabaseInfo(const fs::path& model, const fs::path& copy, int modelSaveNumber) {
  std::optional<fs::path> file = FindCompanion(ModelBase(model), kKeyedDatabase);
  std::optional<fs::path> copied = FindCompanion(ModelBase(copy), kKeyedDatabase);
  if (!file || !copied) return nullptr;
  // One that cannot be read, or holds none of the model file's save, has no
  // count; opening the model says why.
  const std::optional<tarvex::StoredSaves> saves = tarvex::LoadDatabaseSaves(*copied);
  const tarvex::StoredSave* own = saves ? tarvex::SaveOfModelFile(*saves, modelSaveNumber) : nullptr;
  return {{"file", PathText(*file)}, {"entries", own ? nlohmann::json(own->values.size()) : nlohmann::json(nullptr)}};
}

nlohmann::json StoredInfo(const StoredModel& model) {
  nlohmann::json projectTexts = nlohmann::json::array();
  for (int offset : {mh::kProjectText1, mh::kProjectText2, mh::kProjectText3, mh::kProjectText4, mh::kProjectText5,
                     mh::kProjectText6})
    projectTexts.push_back(Text(model, offset, mh::kProjectTextSize));
  nlohmann::json projectCodes = nlohmann::json::array();
  for (int offset : {mh::kProjectCode1, mh::kProjectCode2}) projectCodes.push_back(Text(model, offset, mh::kProjectCodeSize));
  auto units = [&](int offset) {
    int system = model.HeaderWord(offset);
    return nlohmann::json{{"system", system}, {"name", UnitSystemName(system)}};
  };
  return {
      {"layout", LayoutName(model.layout)},
      {"versionText", Text(model, mh::kVersionText, mh::kVersionTextSize)},
      {"modelName", FileNameText(model.HeaderText(mh::kModelName, mh::kModelNameSize))},
      {"project", {{"texts", projectTexts}, {"codes", projectCodes}}},
      {"pipingCode", model.HeaderWord(mh::kPipingCode)},
      {"units", {{"input", units(mh::kInputUnits)}, {"output", units(mh::kOutputUnits)}}},
      {"timeStamps",
       {{"lastOpenedDate", Stamp(model, mh::kLastOpenedDate)},
        {"lastStampTime", Stamp(model, mh::kLastStampTime)},
        {"lastChangeDate", Stamp(model, mh::kLastChangeDate)},
        {"lastChangeTime", Stamp(model, mh::kLastChangeTime)}}},
      {"editingTime", {{"days", EditingDays(model)}, {"time", Stamp(model, mh::kEditingTime)}}},
      {"changeCounts",
       {{"saved", model.HeaderWord(mh::kSavedChangeCount)}, {"current", model.HeaderWord(mh::kChangeCount)}}},
      {"recordStore",
       {{"records", model.HeaderWord(mh::kRecordCount)},
        {"blocks", model.HeaderWord(mh::kBlockCount)},
        {"recordsRead", model.RecordsRead()},
        {"freeRecords", FreeRecords(model)},
        {"freeListHead", model.HeaderWord(mh::kFreeListHead)}}},
      {"rows", model.RowCount()},
  };
}

// The library that the model's queries and saves read, and what chose it.
nlohmann::json PipeLibraryInfo(const PipeLibraryChoice& library) {
  if (library.file.empty()) return nullptr;
  return {{"file", PathText(library.file)}, {"from", library.from}};
}

std::string PipeLibraryText(const nlohmann::json& library) {
  if (library.is_null()) return "none";
  const std::string from = library["from"];
  return library["file"].get<std::string>() +
         (from == "shipped" ? " (shipped with pipedb)" : from == "--lib" ? " (--lib)" : " (the setting \"DUCTORA_LIB\")");
}

void PrintLine(const char* label, const std::string& value) { std::cout << Padded(label, 16) << value << '\n'; }

std::string QuotedJson(const nlohmann::json& text) { return Quoted(text.get<std::string>()); }

bool IsBlank(const nlohmann::json& text) {
  return text.get<std::string>().find_first_not_of(' ') == std::string::npos;
}

// The texts that are not blank, under one label.
void PrintTexts(const char* label, const nlohmann::json& texts) {
  for (const auto& text : texts) {
    if (IsBlank(text)) continue;
    PrintLine(label, QuotedJson(text));
    label = "";
  }
}

// A date and its time; a time without a date is no moment.
std::string Moment(const nlohmann::json& date, const nlohmann::json& time) {
  if (IsBlank(date)) return "none";
  return QuotedJson(date) + (IsBlank(time) ? "" : " " + QuotedJson(time));
}

std::string KeyedDatabase(const nlohmann::json& database) {
  if (database.is_null()) return "none";
  std::string name = fs::path(database["file"].get<std::string>()).filename().string();
  if (database["entries"].is_null()) return name + ", unreadable";
  return name + ", " + Counted(database["entries"].get<long long>(), "entry", "entries");
}

void PrintText(const nlohmann::json& info) {
  PrintLine("model file", info["file"].get<std::string>() + " (" + info["layout"].get<std::string>() + " layout)");
  PrintLine("version", QuotedJson(info["versionText"]));
  PrintLine("model name", QuotedJson(info["modelName"]));
  PrintTexts("project", info["project"]["texts"]);
  PrintTexts("project codes", info["project"]["codes"]);
  PrintLine("piping code", info["pipingCode"].dump());
  const auto& units = info["units"];
  auto system = [](const nlohmann::json& u) {
    return u["system"].dump() + " (" + u["name"].get<std::string>() + ")";
  };
  PrintLine("units", "input " + system(units["input"]) + ", output " + system(units["output"]));
  const auto& stamps = info["timeStamps"];
  PrintLine("last opened", Moment(stamps["lastOpenedDate"], stamps["lastStampTime"]));
  PrintLine("last change", Moment(stamps["lastChangeDate"], stamps["lastChangeTime"]));
  const auto& editing = info["editingTime"];
  PrintLine("editing time", IsBlank(editing["time"]) && editing["days"] == 0
                                ? "none"
                                : Counted(editing["days"].get<long long>(), "day") + " " + QuotedJson(editing["time"]));
  const auto& changes = info["changeCounts"];
  PrintLine("changes", "saved " + changes["saved"].dump() + ", current " + changes["current"].dump());
  const auto& store = info["recordStore"];
  PrintLine("record store", Counted(store["records"], "record") + " in " + Counted(store["blocks"], "block") + ", " +
                                store["freeRecords"].dump() + " free, free-list head " + store["freeListHead"].dump());
  PrintLine("rows", info["rows"].dump());
  PrintLine("keyed database", KeyedDatabase(info["keyedDatabase"]));
  PrintLine("pipe library", PipeLibraryText(info["pipeLibrary"]));
  if (info.contains("model")) PrintLine("model", DescribeModelCounts(info["model"]));
  if (info.contains("loadCombinations")) PrintLine("combinations", DescribeLoadCombinations(info["loadCombinations"]));
  for (const char* group : {"objects", "elementData"}) {
    if (!info.contains(group)) continue;
    std::string counts;
    for (const auto& [type, count] : info[group].items())
      if (count != 0) counts += (counts.empty() ? "" : ", ") + type + " " + count.dump();
    PrintLine(group == std::string("objects") ? "objects" : "element data", counts.empty() ? "none" : counts);
  }
  for (const auto& warning : info["warnings"]) std::cout << "warning: " << warning["message"].get<std::string>() << '\n';
}

}  // namespace

Command AddInfoCommand(CLI::App& root) {
  auto args = std::make_shared<InfoArguments>();
  CLI::App* app = root.add_subcommand("info", "Show what a model file holds: texts, settings, stamps, counts");
  AddModelArgument(*app, "model", args->model, "The model file (.dbs, or a .bak backup)");
  AddJsonFlag(*app, args->json);
  AddOpenOptions(*app, args->open);
  return {app, [args] {
            fs::path path = ExistingModelFile(args->model);
            // Everything shown is of one save: the file as stored, its keyed
            // database and the model opened all come from the private copy.
            PrivateCopy copy(path);
            StoredModel model = ReadStoredModelToInspect(copy.Model(), args->open.openAnyway, path);
            nlohmann::json info = StoredInfo(model);
            info["file"] = PathText(path);
            info["keyedDatabase"] =
                KeyedDatabaseInfo(path, copy.Model(), model.HeaderWord(mh::kSavedChangeCount));
            ModelSession session(args->open);
            info["pipeLibrary"] = PipeLibraryInfo(session.PipeLibrary());
            session.Open(copy.Model(), copy.Original());
            info.update(CountObjects(session.Inventory()));
            info["loadCombinations"] = SummariseLoadCombinations(session.Inventory());
            info["warnings"] = DamagedLinkWarnings(model);
            for (nlohmann::json& warning : SaveLossWarnings(session.SaveLosses()))
              info["warnings"].push_back(std::move(warning));
            if (args->json)
              PrintJson(info);
            else
              PrintText(info);
          }};
}

}  // namespace pipedb
