// pipedb help [COMMAND [SUBCOMMAND ...]]: the overview, or the help of one
// command ("pipedb help lib list").
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "commands/command.h"
#include "commands/usage.h"

namespace pipedb {

// Added last, so that every other command is known to it.
Command AddHelpCommand(CLI::App& root) {
  auto path = std::make_shared<std::vector<std::string>>();
  CLI::App* app = root.add_subcommand("help", "Show the commands, or the help of one command");
  app->add_option("command", *path, "The command to explain, and its subcommand")->type_name("COMMAND");
  CLI::App* rootApp = &root;
  return {app, [rootApp, path] {
            CLI::App* shown = rootApp;
            std::string usage = rootApp->get_name();
            for (const std::string& name : *path) {
              CLI::App* sub = nullptr;
              for (CLI::App* candidate : shown->get_subcommands({}))
                if (candidate->get_name() == name) sub = candidate;
              if (sub == nullptr) throw UsageFailure(UnknownCommand(name, CommandNames(*shown)));
              shown = sub;
              usage += " " + name;
            }
            // The formatter itself: App::help would show the help of the
            // command selected on this command line, which is "help".
            std::cout << shown->get_formatter()->make_help(shown, usage, CLI::AppFormatMode::Normal);
          }};
}

}  // namespace pipedb
