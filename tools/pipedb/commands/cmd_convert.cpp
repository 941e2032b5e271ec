// pipedb convert IN OUT: a model (.dbs, of either layout) or a model
// document (.json) in, the other or a model again out.
//   model -> model     IN saved as OUT in the current layout, with its keyed
//                      database and companion files
//   model -> document  the document of IN, as `dump --json` shows it
//   document -> model  a new model made from the document and saved as OUT
// IN is opened from a private copy, so it stays as it was. What the save
// will not keep as it is (rows, bends and links a damaged file loses, labels
// it cuts or makes unique, definition fields that the configuration leaves
// out, user-table rows, points and functions it drops, objects no row
// names, and everything else the library's FindSaveLosses tells) is warned
// about on standard error. A document with a fault, or one that asks for
// a value the model file cannot hold, writes nothing.
#include <memory>

#include "commands/command.h"
#include "commands/model_of_document.h"
#include "commands/options.h"
#include "common/model_paths.h"
#include "common/model_session.h"
#include "common/model_target.h"
#include "common/private_copy.h"
#include "document/document_file.h"
#include "document/model_document.h"
#include "stored/stored_model.h"
#include "warnings/damaged_links.h"
#include "warnings/definition_extras.h"
#include "warnings/save_loss_warnings.h"

namespace pipedb {
namespace {

struct ConvertArguments {
  std::string in;
  std::string out;
  OpenOptions open;
  bool force = false;
};

void ModelToModel(const ConvertArguments& args, const fs::path& out) {
  fs::path in = ExistingModelFile(args.in);
  RefuseToReplace(out, args.force);
  StoredModel stored = ReadStoredModel(in);
  PrivateCopy copy(in);
  ModelSession session(args.open);
  session.Open(copy.Model(), copy.Original());
  ReportWarnings(DamagedLinkWarnings(stored));
  ReportWarnings(DroppedDefinitionExtras(stored, session.Inventory()));
  ReportWarnings(SaveLossWarnings(session.SaveLosses()));
  // The save carries the keyed database to a name that has none,
  // and the older format's files; the custom units go along here.
  if (args.force) RemoveKeyedDatabase(out);
  CopyCompanions(ModelBase(copy.Model()), ModelBase(out), Companions::NotCarriedBySave);
  session.Save(out);
}

void ModelToDocument(const ConvertArguments& args, const fs::path& out) {
  fs::path in = ExistingModelFile(args.in);
  RefuseToReplaceDocument(out, args.force);
  PrivateCopy copy(in);
  ModelSession session(args.open);
  session.Open(copy.Model(), copy.Original());
  // The document is the model alone, so that it does not change with the
  // file it came from.
  WriteWholeFile(out, DocumentText(session.Inventory()));
}

void DocumentToModel(const ConvertArguments& args, const fs::path& out) {
  fs::path in = AbsolutePath(args.in);
  RefuseToReplace(out, args.force);
  ModelSession session(args.open);
  MakeModelOfDocument(in, session, Refusals::kRefuse);
  if (args.force) RemoveKeyedDatabase(out);
  session.Save(out);
}

}  // namespace

Command AddConvertCommand(CLI::App& root) {
  auto args = std::make_shared<ConvertArguments>();
  CLI::App* app =
      root.add_subcommand("convert", "Save a model in the current layout, or turn it into a model document (.json) "
                                     "and back");
  AddModelArgument(*app, "in", args->in, "The model file (.dbs, or a .bak backup) or model document (.json) to read")
      ->type_name("IN");
  AddNewModelOrDocumentArgument(*app, "out", args->out, "The model file (.dbs) or model document (.json) to write");
  AddOpenOptions(*app, args->open);
  AddForceFlag(*app, args->force);
  return {app, [args] {
            fs::path out = AbsolutePath(args->out);
            bool fromDocument = IsDocumentName(args->in), toDocument = IsDocumentName(args->out);
            if (fromDocument && toDocument)
              throw UsageFailure("one side of convert must be a model file (.dbs)");
            if (fromDocument) return DocumentToModel(*args, out);
            if (toDocument) return ModelToDocument(*args, out);
            ModelToModel(*args, out);
          }};
}

}  // namespace pipedb
