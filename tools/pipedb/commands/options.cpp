#include "commands/options.h"

#include <charconv>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "common/model_paths.h"
#include "text/ascii.h"

namespace pipedb {
namespace {

// The extension in any case, as the library reads and writes ".dbs" ("UP.DBS").
bool EndsIn(std::string_view name, std::string_view extension) {
  return name.size() > extension.size() &&
         tarvex::EqualIgnoringAsciiCase(name.substr(name.size() - extension.size()), extension) &&
         name[name.size() - extension.size() - 1] != '/';
}

std::string CheckDbsName(const std::string& path) {
  return EndsIn(path, tarvex::kModelFileExtension) ? std::string()
                                                   : "the model file name must end in \".dbs\": " + path;
}

std::string CheckDbsOrDocumentName(const std::string& path) {
  return EndsIn(path, tarvex::kModelFileExtension) || IsDocumentName(path) || EndsIn(path, ".pcf")
             ? std::string()
             : "the file name must end in \".dbs\" (a model), \".json\" (a model document) or \".pcf\" (a piping "
               "component file): " + path;
}

// A file to read: there, and a regular file.
std::string CheckExistingFile(const std::string& path) {
  std::error_code error;
  fs::file_status status = fs::status(path, error);
  if (!fs::exists(status)) return "no such file: " + path;
  if (fs::is_directory(status)) return path + " is a directory";
  if (!fs::is_regular_file(status)) return path + " is not a regular file";
  return {};
}

}  // namespace

bool IsDocumentName(const std::string& path) { return EndsIn(path, kDocumentExtension); }

CLI::Validator WholeNumberIn(int low, int high) {
  return CLI::Validator(
      [low, high](const std::string& text) -> std::string {
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || end != text.data() + text.size() || error == std::errc::invalid_argument)
          return "not a number: " + text;
        if (error == std::errc::result_out_of_range || value < low || value > high)
          return text + " is outside " + std::to_string(low) + " .. " + std::to_string(high);
        return {};
      },
      "", "whole number");
}

void AddOpenAnywayFlag(CLI::App& app, bool& openAnyway) {
  app.add_flag("--open-anyway", openAnyway, "Go on with a model file that cannot be read completely");
}

void AddCnfOption(CLI::App& app, std::string& cnf) {
  app.add_option("--cnf", cnf, "Configuration file to read (none is read otherwise)")
      ->check(CLI::Validator(CheckExistingFile, "", "existing file"))
      ->type_name("FILE");
}

void AddLibOption(CLI::App& app, std::string& lib) {
  app.add_option("--lib", lib, "Pipe library file (the one shipped with pipedb otherwise)")->type_name("FILE");
}

void AddOpenOptions(CLI::App& app, OpenOptions& options) {
  AddCnfOption(app, options.cnf);
  AddLibOption(app, options.lib);
  AddOpenAnywayFlag(app, options.openAnyway);
}

void AddJsonFlag(CLI::App& app, bool& json) { app.add_flag("--json", json, "Write the result as JSON"); }

void AddForceFlag(CLI::App& app, bool& force) {
  app.add_flag("--force", force, "Replace an existing file (a model's keyed database by the new save's)");
}

namespace {

// 1, 2, 3 for "english", "metric", "si" in any case; 0 for any other text.
int UnitSystemNamed(const std::string& name) {
  const std::pair<const char*, int> systems[] = {{"english", 1}, {"metric", 2}, {"si", 3}};
  for (const auto& [system, number] : systems)
    if (tarvex::EqualIgnoringAsciiCase(name, system)) return number;
  return 0;
}

}  // namespace

void AddUnitsOption(CLI::App& app, int& system, const std::string& help) {
  app.add_option_function<std::string>(
         "--units", [&system](const std::string& name) { system = UnitSystemNamed(name); }, help)
      ->check(CLI::Validator(
          [](const std::string& name) {
            return UnitSystemNamed(name) ? std::string() : "not a unit system: " + name + " (english, metric or si)";
          },
          "", ""))
      ->type_name("english|metric|si");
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

namespace pipedb {

CLI::Option* AddNewModelOrDocumentArgument(CLI::App& app, const char* name, std::string& path, const char* help) {
  return app.add_option(name, path, help)
      ->required()
      ->type_name("OUT")
      ->check(CLI::Validator(CheckDbsOrDocumentName, "", "ends in .dbs, .json or .pcf"));
}

}  // namespace pipedb
