// pipedb: inspect, create and convert piping-model files.
//   exit status 0 on success, 1 when the work failed, 2 for a usage error.
#include <iostream>
#include <vector>

#include "command.h"

namespace {

constexpr int kFailed = 1;
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("pipedb: inspect, create, convert and draw piping-model files (.dbs)", "pipedb");
  app.set_version_flag("--version", std::string("pipedb ") + PIPEDB_VERSION);
  app.require_subcommand(1);
  app.fallthrough(false);

  std::vector<pipedb::Command> commands = {
      pipedb::AddNewCommand(app),     pipedb::AddInfoCommand(app), pipedb::AddDumpCommand(app),
      pipedb::AddRecordsCommand(app), pipedb::AddConvertCommand(app), pipedb::AddCheckCommand(app),
      pipedb::AddPlotCommand(app),    pipedb::AddLibCommand(app),     pipedb::AddHelpCommand(app),
  };

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    int status = app.exit(e);
    return status == 0 ? 0 : kUsageError;
  }

  try {
    for (const pipedb::Command& command : commands)
      if (command.app->parsed()) command.run();
  } catch (const pipedb::FailureShown&) {
    return kFailed;
  } catch (const pipedb::CommandFailure& e) {
    std::cerr << "pipedb: " << e.what() << '\n';
    return kFailed;
  } catch (const std::exception& e) {
    std::cerr << "pipedb: " << e.what() << '\n';
    return kFailed;
  }
  return 0;
}
