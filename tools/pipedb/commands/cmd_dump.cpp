// pipedb dump MODEL: every object that opening the model gives, with every
// member, one block (or JSON entry) per object. The model is opened from a
// private copy, so its files stay as they were.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "commands/command.h"
#include "commands/options.h"
#include "common/model_paths.h"
#include "common/model_session.h"
#include "common/output.h"
#include "common/private_copy.h"
#include "document/member_values.h"
#include "document/model_document.h"
#include "document/object_list.h"

namespace pipedb {
namespace {

struct DumpArguments {
  std::string model;
  OpenOptions open;
  bool json = false;
};

constexpr size_t kNameWidth = 22;

void PrintHeading(const DocumentJson& entry) {
  std::cout << entry["typeName"].get<std::string>() << " (" << entry["type"].dump() << ") id " << entry["id"].dump()
            << " label " << DisplayValue(entry["label"]);
  if (entry.contains("subType"))
    std::cout << ": " << entry["subTypeName"].get<std::string>() << " (" << entry["subType"].dump() << ") "
              << DisplayValue(entry["fullLabel"]);
  std::cout << '\n';
}

// A table (an array of arrays) shows one row per line under its name.
bool IsTable(const DocumentJson& value) { return value.is_array() && !value.empty() && value.front().is_array(); }

void PrintBlock(const DocumentJson& entry) {
  PrintHeading(entry);
  for (const auto& [name, value] : entry["members"].items()) {
    if (!IsTable(value)) {
      std::cout << "  " << Padded(name, kNameWidth) << DisplayValue(value) << '\n';
      continue;
    }
    std::cout << "  " << name << '\n';
    for (const DocumentJson& row : value) std::cout << "    " << DisplayValue(row) << '\n';
  }
}

// The model document (model_document.h) exactly as ModelDocument(...).dump(2)
// writes it, made and written object by object.
void PrintJsonDump(const fs::path& path, const std::vector<CPipeObject*>& objects) {
  std::string out = "{\n  \"format\": " + DocumentJson(kDocumentFormat).dump() +
                    ",\n  \"formatVersion\": " + DocumentJson(kDocumentFormatVersion).dump() +
                    ",\n  \"file\": " + DocumentJson(PathText(path)).dump() + ",\n  \"objects\": [";
  constexpr size_t kFlushAt = 1 << 20;
  out.reserve(2 * kFlushAt);  // an entry added past the mark needs no new buffer
  // One serializer writes every entry straight into the text, its lines
  // moved in by the two levels it stands at.
  nlohmann::detail::serializer<DocumentJson> write(nlohmann::detail::output_adapter<char>(out), ' ');
  for (size_t i = 0; i < objects.size(); ++i) {
    out += i == 0 ? "\n    " : ",\n    ";
    write.dump(ObjectEntry(*objects[i]), true, false, 2, 4);
    if (out.size() > kFlushAt) {
      std::cout << out;
      out.clear();
    }
  }
  out += objects.empty() ? "]\n}\n" : "\n  ]\n}\n";
  std::cout << out;
}

}  // namespace

Command AddDumpCommand(CLI::App& root) {
  auto args = std::make_shared<DumpArguments>();
  CLI::App* app = root.add_subcommand("dump", "Show every object of a model with every member");
  AddModelArgument(*app, "model", args->model, "The model file (.dbs, or a .bak backup)");
  AddJsonFlag(*app, args->json);
  AddOpenOptions(*app, args->open);
  return {app, [args] {
            fs::path path = ExistingModelFile(args->model);
            PrivateCopy copy(path);
            ModelSession session(args->open);
            session.Open(copy.Model(), copy.Original());
            // One object at a time, each written as soon as it is made:
            // a large model never stands in memory as one JSON document.
            std::vector<CPipeObject*> objects = AllObjects(session.Inventory());
            if (args->json) {
              PrintJsonDump(path, objects);
              return;
            }
            bool first = true;
            for (CPipeObject* object : objects) {
              if (!first) std::cout << '\n';
              first = false;
              PrintBlock(ObjectEntry(*object));
            }
          }};
}

}  // namespace pipedb
