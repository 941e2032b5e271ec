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

// A failure for which the system gave the reason: `error` is its errno.
class SystemFailure : public CommandFailure {
 public:
  SystemFailure(const std::string& message, int error) : CommandFailure(message), error_(error) {}
  int Error() const { return error_; }

 private:
  int error_;
};

// Work refused for a reason that a flag of the user's overrules (a model
// that cannot be read completely and --open-anyway, an existing model and
// --force): the reason, and the hint that names the flag.
class Refusal : public CommandFailure {
 public:
  Refusal(const std::string& reason, const std::string& hint)
      : CommandFailure(reason + "; " + hint), reason_(reason) {}
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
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
Command AddLibCommand(CLI::App& root);
Command AddVersionCommand(CLI::App& root);
Command AddHelpCommand(CLI::App& root);

}  // namespace pipedb
