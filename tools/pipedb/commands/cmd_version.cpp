// pipedb version: the tool's version, as -V and --version show it.
#include <iostream>

#include "commands/command.h"
#include "commands/usage.h"

namespace pipedb {

Command AddVersionCommand(CLI::App& root) {
  CLI::App* app = root.add_subcommand("version", "Show the version of pipedb");
  return {app, [] { std::cout << VersionText() << '\n'; }};
}

}  // namespace pipedb
