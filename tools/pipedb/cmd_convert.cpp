// pipedb convert IN OUT: opens IN, of either layout, and saves it as OUT in
// the current layout, with its keyed database and companion files. IN is
// opened from a private copy, so it stays as it was. What the save will not
// keep (labels it cuts or merges, definition fields that the configuration
// leaves out, user-table rows, points and functions it drops) is warned
// about on standard error.
#include <memory>

#include "command.h"
#include "definition_extras.h"
#include "label_warnings.h"
#include "library_session.h"
#include "model_paths.h"
#include "model_target.h"
#include "options.h"
#include "private_copy.h"
#include "stored_model.h"
#include "table_warnings.h"

namespace pipedb {
namespace {

struct ConvertArguments {
  std::string in;
  std::string out;
  OpenOptions open;
  bool force = false;
};

}  // namespace

Command AddConvertCommand(CLI::App& root) {
  auto args = std::make_shared<ConvertArguments>();
  CLI::App* app = root.add_subcommand("convert", "Save a model of either layout in the current layout");
  AddModelArgument(*app, "in", args->in, "The model file to read (.dbs, or a .bak backup)")->type_name("IN");
  AddNewModelArgument(*app, "out", args->out, "The model file to write (.dbs)")->type_name("OUT");
  AddOpenOptions(*app, args->open);
  AddForceFlag(*app, args->force);
  return {app, [args] {
            fs::path in = ExistingModelFile(args->in);
            fs::path out = AbsolutePath(args->out);
            RefuseToReplace(out, args->force);
            StoredModel stored = ReadStoredModel(in);
            PrivateCopy copy(in);
            LibrarySession session(args->open);
            session.Open(copy.Model());
            ReportWarnings(LabelWarnings(session.Inventory()));
            ReportWarnings(DroppedDefinitionExtras(stored, session.Inventory()));
            ReportWarnings(UserTableWarnings(session.Inventory()));
            // The save carries the keyed database to a name that has none,
            // and the older format's files; the custom units go along here.
            if (args->force) RemoveKeyedDatabase(out);
            CopyCompanions(ModelBase(copy.Model()), ModelBase(out), Companions::NotCarriedBySave);
            session.Save(out);
          }};
}

}  // namespace pipedb
