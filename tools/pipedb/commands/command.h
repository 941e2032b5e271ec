#pragma once
// What every command of the tool shares: how it is registered, and the
// failures (common/failures.h) through which it says that its work failed.
#include <functional>

#include <CLI/CLI.hpp>

#include "common/failures.h"

namespace pipedb {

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
Command AddRowsCommand(CLI::App& root);
Command AddLintCommand(CLI::App& root);
Command AddDiffCommand(CLI::App& root);
Command AddLibCommand(CLI::App& root);
Command AddVersionCommand(CLI::App& root);
Command AddHelpCommand(CLI::App& root);

}  // namespace pipedb
