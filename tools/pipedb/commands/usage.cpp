#include "commands/usage.h"

#include <iostream>
#include <string_view>
#include <vector>

#include "commands/command_names.h"

namespace pipedb {
namespace {

// The command named on the command line, when its first argument is one.
std::string CommandOf(const CLI::App& root, int argc, const char* const* argv) {
  if (argc < 2) return {};
  for (const std::string& name : CommandNames(root))
    if (name == argv[1]) return name;
  return {};
}

int UsageError(const std::string& message, const std::string& command) {
  std::cerr << "pipedb: " << message << '\n'
            << "See 'pipedb help" << (command.empty() ? "" : " " + command) << "'.\n";
  return kUsageError;
}

}  // namespace

int ReportUsageFailure(const std::string& message) { return UsageError(message, ""); }

std::vector<std::string> CommandNames(const CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::App* sub : app.get_subcommands({})) names.push_back(sub->get_name());
  return names;
}

std::string VersionText() { return std::string("pipedb ") + PIPEDB_VERSION; }

int CheckCommandName(const CLI::App& root, int argc, const char* const* argv) {
  if (argc < 2) return UsageError("no command given", "");
  std::string_view given = argv[1];
  if (given.starts_with('-') || !CommandOf(root, argc, argv).empty()) return 0;
  return UsageError(UnknownCommand(given, CommandNames(root)), "");
}

std::string UnknownCommand(std::string_view given, const std::vector<std::string>& known) {
  std::string message = "unknown command '" + std::string(given) + "'";
  if (std::optional<std::string> nearest = NearestName(given, known)) message += "; did you mean '" + *nearest + "'?";
  return message;
}

int ReportParseError(CLI::App& root, const CLI::ParseError& error, int argc, const char* const* argv) {
  if (error.get_exit_code() == 0) {
    // --help and --version: CLI11 prints them itself, on standard output.
    root.exit(error);
    return 0;
  }
  return UsageError(error.what(), CommandOf(root, argc, argv));
}

}  // namespace pipedb
