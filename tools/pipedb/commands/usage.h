#pragma once
// How the tool answers a command line it cannot take: the "pipedb:" prefix,
// the reason, and where the help is; exit status 2.
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

namespace pipedb {

inline constexpr int kFailed = 1;
inline constexpr int kUsageError = 2;

// The names of the commands (or subcommands) of `app`.
std::vector<std::string> CommandNames(const CLI::App& app);

// "pipedb 0.1.0".
std::string VersionText();

// The first argument must name a command, and after a command of commands
// (lib) the second one of its commands: when it is unknown, says so (with
// the nearest name when it looks like a slip) and answers kUsageError; 0
// when the command line may be parsed.
int CheckCommandName(const CLI::App& root, int argc, const char* const* argv);

// "unknown command 'infoo'; did you mean 'info'?"; with a group, "unknown
// lib command 'lst'; did you mean 'list'?".
std::string UnknownCommand(std::string_view given, const std::vector<std::string>& known,
                           std::string_view group = {});

// A usage error found when a command runs: the message, where the help is; kUsageError.
int ReportUsageFailure(const std::string& message);

// Help and version requests print on standard output and answer 0; every
// other parse error is a usage error of the command it belongs to.
int ReportParseError(CLI::App& root, const CLI::ParseError& error, int argc, const char* const* argv);

}  // namespace pipedb
