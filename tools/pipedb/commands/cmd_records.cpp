// pipedb records MODEL: the header fields by name and every record of the
// file as stored, each with its index, type byte and a hex and text view.
#include <iostream>
#include <memory>
#include <optional>

#include "commands/command.h"
#include "commands/options.h"
#include "common/model_paths.h"
#include "common/output.h"
#include "stored/stored_fields.h"
#include "stored/stored_model.h"

namespace pipedb {
namespace {

using tarvex::kRecordSize;
constexpr int kBytesPerLine = 16;

struct RecordsArguments {
  std::string model;
  std::optional<int> type;
  bool json = false;
  bool openAnyway = false;
};

int8_t RecordType(const uint8_t* record) { return static_cast<int8_t>(record[tarvex::record_common::kType]); }

bool IsShown(const RecordsArguments& args, const uint8_t* record) { return !args.type || RecordType(record) == *args.type; }

nlohmann::json FieldsJson(const uint8_t* block, std::span<const HeaderField> fields) {
  nlohmann::json out = nlohmann::json::object();
  for (const HeaderField& field : fields) out[field.name] = FieldJson(block, field);
  return out;
}

void PrintFields(const char* title, const uint8_t* block, std::span<const HeaderField> fields) {
  std::cout << title << '\n';
  for (const HeaderField& field : fields)
    std::cout << "  " << Padded(field.name, 22) << FieldDisplay(block, field) << '\n';
}

// Entries 1 .. row count, as far as they are stored.
int ShownRowEntries(const StoredModel& model) {
  int stored = static_cast<int>(model.rowIndexTable.size()) - 1;
  return std::max(0, std::min(model.RowCount(), stored));
}

void PrintJson(const RecordsArguments& args, const fs::path& path, const StoredModel& model) {
  nlohmann::json out;
  out["file"] = PathText(path);
  out["layout"] = LayoutName(model.layout);
  out["fileSize"] = model.fileSize;
  if (!args.type) {
    out["modelHeader"] = FieldsJson(model.modelHeader.data(), ModelHeaderFields());
    out["rowIndexHeader"] = FieldsJson(model.rowIndexHeader.data(), RowIndexHeaderFields());
    nlohmann::json table = nlohmann::json::array();
    for (int e = 1; e <= ShownRowEntries(model); ++e) table.push_back(model.rowIndexTable[e]);
    out["rowIndexTable"] = table;
  }
  nlohmann::json records = nlohmann::json::array();
  for (int index = 1; index <= model.RecordsRead(); ++index) {
    const uint8_t* record = model.Record(index);
    if (!IsShown(args, record)) continue;
    records.push_back({{"index", index},
                       {"type", RecordType(record)},
                       {"hex", Hex(record, kRecordSize, "")},
                       {"text", TextView(record, kRecordSize)}});
  }
  out["records"] = records;
  out["problems"] = model.problems;
  pipedb::PrintJson(out);
}

void PrintRecord(int index, const uint8_t* record) {
  int type = RecordType(record);
  std::cout << "record " << index << "  type " << type;
  if (type > 0x20 && type < 0x7F) std::cout << " '" << static_cast<char>(type) << "'";
  if (type == tarvex::kFreeRecordType) std::cout << " (free)";
  std::cout << '\n';
  for (int at = 0; at < kRecordSize; at += kBytesPerLine) {
    std::string offset = std::to_string(at);
    std::cout << "  " << std::string(2 - std::min<size_t>(2, offset.size()), ' ') << offset << "  "
              << Hex(record + at, kBytesPerLine) << "  " << TextView(record + at, kBytesPerLine) << '\n';
  }
}

void PrintText(const RecordsArguments& args, const fs::path& path, const StoredModel& model) {
  std::cout << path.string() << ": " << LayoutName(model.layout) << " layout, " << model.fileSize << " bytes\n";
  if (!args.type) {
    PrintFields("ModelHeader", model.modelHeader.data(), ModelHeaderFields());
    PrintFields("RowIndexHeader", model.rowIndexHeader.data(), RowIndexHeaderFields());
    std::cout << "RowIndexTable\n";
    for (int e = 1; e <= ShownRowEntries(model); ++e) std::cout << "  " << e << ": " << model.rowIndexTable[e] << '\n';
    std::cout << "Records: " << model.RecordsRead() << " read\n";
  }
  for (int index = 1; index <= model.RecordsRead(); ++index)
    if (IsShown(args, model.Record(index))) PrintRecord(index, model.Record(index));
}

}  // namespace

Command AddRecordsCommand(CLI::App& root) {
  auto args = std::make_shared<RecordsArguments>();
  CLI::App* app = root.add_subcommand("records", "Show the header fields and every record of a model file as stored");
  AddModelArgument(*app, "model", args->model, "The model file (.dbs, or a .bak backup)");
  app->add_option_function<int>(
         "--type", [args](const int& type) { args->type = type; }, "Show only the records whose type byte is N, without the header fields")
      ->type_name("N")
      ->check(WholeNumberIn(-128, 127));
  AddJsonFlag(*app, args->json);
  AddOpenAnywayFlag(*app, args->openAnyway);
  return {app, [args] {
            fs::path path = ExistingModelFile(args->model);
            StoredModel model = ReadStoredModelToInspect(path, args->openAnyway);
            if (args->json)
              PrintJson(*args, path, model);
            else
              PrintText(*args, path, model);
          }};
}

}  // namespace pipedb
