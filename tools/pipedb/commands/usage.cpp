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
  if (given.starts_with('-')) return 0;
  const std::string command = CommandOf(root, argc, argv);
  if (command.empty()) return UsageError(UnknownCommand(given, CommandNames(root)), "");
  // A command of commands (lib) names one of its own next, as the root does.
  const CLI::App* group = root.get_subcommand(command);
  const std::vector<std::string> names = CommandNames(*group);
  if (names.empty()) return 0;
  if (argc < 3) {
    std::string listed;
    for (size_t i = 0; i < names.size(); ++i)
      listed += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return UsageError(command + " needs a command: " + listed, command);
  }
  if (std::string_view(argv[2]).starts_with('-')) return 0;
  for (const std::string& name : names)
    if (name == argv[2]) return 0;
  return UsageError(UnknownCommand(argv[2], names, command), command);
}

std::string UnknownCommand(std::string_view given, const std::vector<std::string>& known, std::string_view group) {
  std::string message = "unknown " + (group.empty() ? "" : std::string(group) + " ") + "command '" + std::string(given) + "'";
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
