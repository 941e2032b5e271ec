#include "options.h"

#include <string_view>

#include "model_paths.h"
#include "text/ascii.h"

namespace pipedb {
namespace {

// ".dbs" in any case, as the library reads and writes it ("UP.DBS").
std::string CheckDbsName(const std::string& path) {
  std::string_view name(path);
  std::string_view extension(tarvex::kModelFileExtension);
  bool endsInDbs = name.size() > extension.size() &&
                   tarvex::EqualIgnoringAsciiCase(name.substr(name.size() - extension.size()), extension) &&
                   name[name.size() - extension.size() - 1] != '/';
  return endsInDbs ? std::string() : "the model file name must end in \".dbs\": " + path;
}

}  // namespace

void AddOpenAnywayFlag(CLI::App& app, bool& openAnyway) {
  app.add_flag("--open-anyway", openAnyway, "Go on with a model file that cannot be read completely");
}

void AddCnfOption(CLI::App& app, std::string& cnf) {
  app.add_option("--cnf", cnf, "Configuration file to read (none is read otherwise)")
      ->check(CLI::ExistingFile)
      ->type_name("FILE");
}

void AddOpenOptions(CLI::App& app, OpenOptions& options) {
  AddCnfOption(app, options.cnf);
  AddOpenAnywayFlag(app, options.openAnyway);
}

void AddJsonFlag(CLI::App& app, bool& json) { app.add_flag("--json", json, "Write the result as JSON"); }

void AddForceFlag(CLI::App& app, bool& force) {
  app.add_flag("--force", force, "Replace an existing model (its keyed database is removed)");
}

CLI::Option* AddModelArgument(CLI::App& app, const char* name, std::string& path, const char* help) {
  return app.add_option(name, path, help)->required()->type_name("MODEL");
}

CLI::Option* AddNewModelArgument(CLI::App& app, const char* name, std::string& path, const char* help) {
  return app.add_option(name, path, help)
      ->required()
      ->type_name("MODEL")
      ->check(CLI::Validator(CheckDbsName, "", "ends in .dbs"));
}

}  // namespace pipedb
