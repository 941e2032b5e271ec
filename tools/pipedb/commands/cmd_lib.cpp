// pipedb lib build|list|show: make a pipe library from its data file, list
// the entries of a library type, show every field of one entry.
#include <iostream>
#include <memory>
#include <optional>

#include "commands/command.h"
#include "commands/options.h"
#include "common/output.h"
#include "common/whole_files.h"
#include "lib/library_build.h"
#include "lib/library_units.h"
#include "lib/library_view.h"
#include "library/library_queries.h"
#include "text/matching.h"

namespace pipedb {
namespace {

namespace fs = std::filesystem;

struct LibArguments {
  std::string data;
  std::string output;
  std::optional<int> type;
  std::string name;
  std::string of;  // list 2 and 5: the pipe size or class table whose schedules or classes are listed
  std::string lib;
  bool json = false;
  int units = 0;  // show in this unit system; 0 as stored
};

constexpr const char* kTypesHelp =
    "Library type: 1 pipe sizes, 2 schedules, 3 materials, 4 class tables, 5 classes, 6 spectra, "
    "7 profiles, 8 described entries, 9 class tables (second family), 10 stress tables";

fs::path LibraryFile(const LibArguments& args) { return args.lib.empty() ? ShippedLibraryFile() : fs::path(args.lib); }

void Build(const LibArguments& args) {
  nlohmann::json data = nlohmann::json::parse(ReadWholeFile(args.data, kMaxDocumentSize), nullptr, false);
  if (data.is_discarded()) throw CommandFailure(args.data + ": not valid JSON");
  std::vector<uint8_t> bytes;
  try {
    bytes = BuildLibrary(data);
  } catch (const LibraryDataError& e) {
    throw CommandFailure(args.data + ": " + e.what() + " (no library written)");
  }
  WriteLibraryFile(args.output, bytes);
}

std::string Description(const tarvex::PipeLibrary& library, int entry) {
  tarvex::LibraryRecord record;
  if (!library.ReadEntryRecord(entry, record)) return "";
  nlohmann::ordered_json data = EntryData(library.Entries()[entry - 1], record);
  auto it = data.find("description");
  return it != data.end() && it->is_string() ? it->get<std::string>() : "";
}

// The schedules of a pipe size (type 2) or the classes of a class table
// (type 5), as the queries give them: their names, in table order.
void ListTable(const tarvex::PipeLibrary& library, const LibArguments& args) {
  const tarvex::SubValueReader read = tarvex::DirectSubValues(library);
  const int32_t count = tarvex::LibraryTypeCount(library, *args.type, args.of.c_str(), read);
  nlohmann::json out = nlohmann::json::array();
  for (int32_t i = 0; i < count; ++i) {
    char text[64] = {};
    int32_t length = sizeof text - 1;
    tarvex::LibraryStringValue(library, *args.type, args.of.c_str(), i, text, &length, read);
    out.push_back(Latin1ToUtf8(text));
  }
  if (out.empty())
    throw CommandFailure("no " + std::string(*args.type == 2 ? "pipe size" : "class table") + " \"" + args.of +
                         "\" with " + (*args.type == 2 ? "schedules" : "classes") + " in the library");
  if (args.json) {
    PrintJson(out);
    return;
  }
  for (const auto& name : out) std::cout << name.get<std::string>() << '\n';
}

void List(const LibArguments& args) {
  const bool ofOne = args.type && (*args.type == 2 || *args.type == 5);
  const char* option = args.type && *args.type == 5 ? "--table" : "--size";
  if (ofOne && args.of.empty())
    throw UsageFailure(std::string("type ") + std::to_string(*args.type) + " lists the " +
                       (*args.type == 2 ? "schedules of one pipe size: " : "classes of one class table: ") + option +
                       " NAME names it (lib show NAME --type " + std::to_string(*args.type) + " shows it whole)");
  if (!ofOne && !args.of.empty()) throw UsageFailure("--size and --table go with type 2 and type 5 only");
  fs::path file = LibraryFile(args);
  auto library = OpenLibraryToInspect(file);
  if (ofOne) return ListTable(*library, args);
  nlohmann::json out = nlohmann::json::array();
  const auto& entries = library->Entries();
  for (size_t e = 0; e < entries.size(); ++e) {
    // A type lists what its queries list: named entries of its kinds.
    if (args.type && (!tarvex::IsListedKind(*args.type, entries[e].kind) || entries[e].name.empty())) continue;
    out.push_back({{"entry", e + 1},
                   {"name", Latin1ToUtf8(entries[e].name)},
                   {"kind", entries[e].kind},
                   {"type", KindName(entries[e].kind)},
                   {"description", Description(*library, static_cast<int>(e + 1))}});
  }
  if (args.json) {
    PrintJson(out);
    return;
  }
  for (const auto& item : out)
    std::cout << Padded(item["name"].get<std::string>(), 11) << Padded(item["type"].get<std::string>(), 13)
              << item["description"].get<std::string>() << '\n';
}

std::string Cell(const nlohmann::ordered_json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

void PrintEntry(const nlohmann::ordered_json& data) {
  std::cout << Quoted(data["name"].get<std::string>()) << ": " << data["type"].get<std::string>() << ", kind "
            << data["kind"] << ", entry " << data["entry"] << '\n';
  for (const auto& [key, value] : data.items()) {
    if (key == "type" || key == "name" || key == "kind" || key == "entry") continue;
    if (key == "units") {
      std::cout << "  " << Padded(key, 13) << value["name"].get<std::string>() << ": sizes in "
                << value["section"].get<std::string>() << ", densities in " << value["density"].get<std::string>()
                << '\n';
    } else if (value.is_array()) {
      std::cout << "  " << key << '\n';
      for (size_t r = 0; r < value.size(); ++r) {
        std::string line = "    " + Padded(std::to_string(r), 4);
        for (const auto& [column, cell] : value[r].items()) line += column + " " + Padded(Cell(cell), 10);
        std::cout << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
      }
    } else {
      std::cout << "  " << Padded(key, 13) << Cell(value) << '\n';
    }
  }
}

void Show(const LibArguments& args) {
  fs::path file = LibraryFile(args);
  auto library = OpenLibraryToInspect(file);
  tarvex::LibraryRecord record;
  int entry = 0;
  if (args.type) {
    // As the queries read it: a pipe size or stress table from its extended
    // kind when the plain kind has no such entry.
    int16_t kind = tarvex::RecordKindOfType(*args.type);
    library->ReadLibraryRecord(kind, args.name.c_str(), record);
    entry = library->FindLibraryEntry(record.Kind(), args.name.c_str());
  } else {
    for (size_t e = 0; e < library->Entries().size() && entry == 0; ++e)
      if (tarvex::EqualTextIgnoreCase(library->Entries()[e].name.c_str(), args.name.c_str()))
        entry = static_cast<int>(e + 1);
    if (entry) library->ReadEntryRecord(entry, record);
  }
  if (entry == 0)
    throw CommandFailure("no entry \"" + args.name + "\"" + (args.type ? " of type " + std::to_string(*args.type) : "") +
                         " in " + file.string());
  nlohmann::ordered_json data = EntryData(library->Entries()[entry - 1], record);
  data["entry"] = entry;
  if (args.units) ConvertEntryUnits(data, args.units);
  if (args.json)
    PrintJson(data);
  else
    PrintEntry(data);
}

}  // namespace

Command AddLibCommand(CLI::App& root) {
  auto args = std::make_shared<LibArguments>();
  CLI::App* app = root.add_subcommand("lib", "Make, list and show pipe library files");
  app->require_subcommand(1);

  CLI::App* build = app->add_subcommand("build", "Make a pipe library from its data file (JSON)");
  build->add_option("data", args->data, "The data file")->required()->type_name("DATA.json");
  build->add_option("-o,--output", args->output, "The library file to write")->required()->type_name("FILE");

  CLI::App* list = app->add_subcommand("list", "List the entries of a library type (every entry without one)");
  list->add_option_function<int>("type", [args](const int& type) { args->type = type; }, kTypesHelp)
      ->check(WholeNumberIn(1, 10))
      ->type_name("TYPE");
  list->add_option("--size", args->of, "Type 2: the pipe size whose schedules are listed")->type_name("NAME");
  list->add_option("--table", args->of, "Type 5: the class table whose classes are listed")->type_name("NAME");
  AddLibOption(*list, args->lib);
  AddJsonFlag(*list, args->json);

  CLI::App* show = app->add_subcommand("show", "Show every field of one entry");
  show->add_option("name", args->name, "The entry's name (case and trailing spaces ignored)")
      ->required()
      ->type_name("NAME");
  show->add_option_function<int>("--type", [args](const int& type) { args->type = type; }, kTypesHelp)
      ->check(WholeNumberIn(1, 10))
      ->type_name("TYPE");
  AddLibOption(*show, args->lib);
  AddJsonFlag(*show, args->json);
  AddUnitsOption(*show, args->units, "Show sizes and densities in this unit system (the library's are inches and lb/cu.inch)");

  return {app, [args, build, list, show] {
            if (build->parsed()) Build(*args);
            if (list->parsed()) List(*args);
            if (show->parsed()) Show(*args);
          }};
}

}  // namespace pipedb
