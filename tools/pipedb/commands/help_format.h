#pragma once
// The help as a person reads it: options with the name of their value
// ("--cnf FILE", "--type N"), arguments by that name ("MODEL"), and none of
// the parser's own notes (value kinds, checks, "REQUIRED").
#include <CLI/CLI.hpp>

namespace pipedb {

class HelpFormatter : public CLI::Formatter {
 public:
  HelpFormatter();
  std::string make_option_name(const CLI::Option* option, bool isPositional) const override;
  std::string make_option_opts(const CLI::Option* option) const override;
  std::string make_option_usage(const CLI::Option* option) const override;
};

// Lists every command and subcommand of `app` under "Commands".
void GroupAsCommands(CLI::App& app);

}  // namespace pipedb
