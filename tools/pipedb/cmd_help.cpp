// pipedb help [COMMAND]: the overview, or the help of one command.
#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

#include "command.h"
#include "usage.h"

namespace pipedb {

// Added last, so that every other command is known to it.
Command AddHelpCommand(CLI::App& root) {
  std::vector<std::string> names;
  for (const CLI::App* sub : root.get_subcommands({})) names.push_back(sub->get_name());
  names.push_back("help");

  auto name = std::make_shared<std::string>();
  CLI::App* app = root.add_subcommand("help", "Show the commands, or the help of one command");
  app->add_option("command", *name, "The command to explain")->type_name("COMMAND");
  CLI::App* rootApp = &root;
  return {app, [rootApp, name, names] {
            if (!name->empty() && std::find(names.begin(), names.end(), *name) == names.end())
              throw UsageFailure(UnknownCommand(*name, names));
            // The formatter itself: App::help would show the help of the
            // command selected on this command line, which is "help".
            CLI::App* shown = name->empty() ? rootApp : rootApp->get_subcommand(*name);
            std::string usage = rootApp->get_name() + (shown == rootApp ? "" : " " + shown->get_name());
            std::cout << shown->get_formatter()->make_help(shown, usage, CLI::AppFormatMode::Normal);
          }};
}

}  // namespace pipedb
