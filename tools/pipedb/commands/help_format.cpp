#include "commands/help_format.h"

namespace pipedb {

HelpFormatter::HelpFormatter() {
  label("Subcommands", "Commands");
  label("SUBCOMMAND", "COMMAND");
  label("Positionals", "Arguments");
}

std::string HelpFormatter::make_option_name(const CLI::Option* option, bool isPositional) const {
  return isPositional ? option->get_type_name() : option->get_name(false, true);
}

std::string HelpFormatter::make_option_opts(const CLI::Option* option) const {
  bool takesValue = option->nonpositional() && option->get_type_size() != 0;
  return takesValue ? " " + option->get_type_name() : std::string();
}

std::string HelpFormatter::make_option_usage(const CLI::Option* option) const {
  std::string name = option->get_type_name();
  return option->get_required() ? name : "[" + name + "]";
}

void GroupAsCommands(CLI::App& app) {
  for (CLI::App* sub : app.get_subcommands({})) {
    sub->group("Commands");
    GroupAsCommands(*sub);
  }
}

}  // namespace pipedb
