// pipedb: inspect, create and convert piping-model files.
//   exit status 0 on success, 1 when the work failed, 2 for a usage error.
#include <iostream>
#include <memory>
#include <vector>

#include "commands/command.h"
#include "commands/help_format.h"
#include "commands/usage.h"

int main(int argc, char** argv) {
  CLI::App app("pipedb: inspect, create, convert and draw piping-model files (.dbs)", "pipedb");
  app.set_version_flag("-V,--version", pipedb::VersionText());
  app.require_subcommand(1);
  app.fallthrough(false);
  app.formatter(std::make_shared<pipedb::HelpFormatter>());

  // One line per command; help comes last, so that it knows all the others.
  std::vector<pipedb::Command> commands;
  commands.push_back(pipedb::AddNewCommand(app));
  commands.push_back(pipedb::AddInfoCommand(app));
  commands.push_back(pipedb::AddDumpCommand(app));
  commands.push_back(pipedb::AddRecordsCommand(app));
  commands.push_back(pipedb::AddConvertCommand(app));
  commands.push_back(pipedb::AddCheckCommand(app));
  commands.push_back(pipedb::AddPlotCommand(app));
  commands.push_back(pipedb::AddViewCommand(app));
  commands.push_back(pipedb::AddRowsCommand(app));
  commands.push_back(pipedb::AddLintCommand(app));
  commands.push_back(pipedb::AddDiffCommand(app));
  commands.push_back(pipedb::AddLibCommand(app));
  commands.push_back(pipedb::AddVersionCommand(app));
  commands.push_back(pipedb::AddHelpCommand(app));

  pipedb::GroupAsCommands(app);

  if (int status = pipedb::CheckCommandName(app, argc, argv); status != 0) return status;
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return pipedb::ReportParseError(app, e, argc, argv);
  }

  try {
    for (const pipedb::Command& command : commands)
      if (command.app->parsed()) command.run();
  } catch (const pipedb::UsageFailure& e) {
    return pipedb::ReportUsageFailure(e.what());
  } catch (const pipedb::TroubleFailure& e) {
    std::cerr << "pipedb: " << e.what() << '\n';
    return pipedb::kUsageError;
  } catch (const pipedb::FailureShown&) {
    return pipedb::kFailed;
  } catch (const std::exception& e) {
    std::cerr << "pipedb: " << e.what() << '\n';
    return pipedb::kFailed;
  }
  return 0;
}
