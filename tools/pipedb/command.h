#pragma once
// What every command of the tool shares: how it is registered and how it
// says that its work failed.
#include <functional>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>

namespace pipedb {

// The work of a command failed (exit status 1); the message goes to
// standard error.
class CommandFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The command line asks for something that cannot be (exit status 2).
class UsageFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The work was done and its result, which the output shows already, is a
// failure (exit status 1, nothing more said): a check that found problems.
class FailureShown : public std::exception {};

// A subcommand and the work it does once its arguments are parsed.
struct Command {
  CLI::App* app = nullptr;
  std::function<void()> run;
};

Command AddNewCommand(CLI::App& root);
Command AddInfoCommand(CLI::App& root);
Command AddDumpCommand(CLI::App& root);
Command AddRecordsCommand(CLI::App& root);
Command AddConvertCommand(CLI::App& root);
Command AddCheckCommand(CLI::App& root);
Command AddPlotCommand(CLI::App& root);
Command AddViewCommand(CLI::App& root);
Command AddLibCommand(CLI::App& root);
Command AddVersionCommand(CLI::App& root);
Command AddHelpCommand(CLI::App& root);

}  // namespace pipedb
