// pipedb new MODEL: a new, empty model saved at MODEL.
#include <memory>

#include "commands/command.h"
#include "commands/options.h"
#include "common/model_paths.h"
#include "common/model_session.h"
#include "common/model_target.h"

namespace pipedb {
namespace {

struct NewArguments {
  std::string model;
  OpenOptions open;
  bool force = false;
};

}  // namespace

Command AddNewCommand(CLI::App& root) {
  auto args = std::make_shared<NewArguments>();
  CLI::App* app = root.add_subcommand("new", "Create a new model and save it");
  AddNewModelArgument(*app, "model", args->model, "The model file to create (.dbs)");
  AddCnfOption(*app, args->open.cnf);
  AddLibOption(*app, args->open.lib);
  AddForceFlag(*app, args->force);
  return {app, [args] {
            fs::path model = AbsolutePath(args->model);
            const tarvex::SaveOnDisk found = RefuseToReplace(model, args->force);
            ModelSession session(args->open);
            session.New();
            if (args->force) SetAsideUnreadableKeyedDatabase(model);
            session.Save(model, found, args->force);
          }};
}

}  // namespace pipedb
