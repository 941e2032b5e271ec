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
// a value the model file cannot hold, writes nothing. With --units the
// model is written in another unit system (conversion/unit_conversion.h);
// a document may then be written as a document again.
#include <iostream>
#include <memory>

#include "commands/command.h"
#include "commands/model_in_hand.h"
#include "commands/options.h"
#include "common/model_paths.h"
#include "common/model_units.h"
#include "common/output.h"
#include "common/model_session.h"
#include "common/model_target.h"
#include "common/private_copy.h"
#include "common/whole_files.h"
#include "conversion/unit_conversion.h"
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
  int units = 0;  // the unit system to convert to; 0 to keep the model's
};

// With --units, the model in hand in that unit system; nothing changes and
// the command fails when a value would no longer fit its field.
void ConvertUnitsIfAsked(const ConvertArguments& args, CObjectInventory& inventory) {
  if (args.units == 0) return;
  UnitConversion conversion = ConvertModelUnits(inventory, args.units);
  for (const std::string& refusal : conversion.refusals) std::cerr << "pipedb: " << refusal << '\n';
  if (!conversion.refusals.empty())
    throw CommandFailure(args.in + ": " + Counted(static_cast<long long>(conversion.refusals.size()), "value") +
                         " would not fit " + (conversion.refusals.size() == 1 ? "its field" : "their fields") +
                         " in " + UnitSystemName(args.units) + "; nothing written");
  ReportWarnings(conversion.carried);
}

void ModelToModel(const ConvertArguments& args, const fs::path& out) {
  fs::path in = ExistingModelFile(args.in);
  const tarvex::SaveOnDisk found = RefuseToReplace(out, args.force);
  PrivateCopy copy(in);
  // The file as stored, from the copy: of the same save as what is opened.
  StoredModel stored = ReadStoredModel(copy.Model());
  ModelSession session(args.open);
  session.Open(copy.Model(), copy.Original());
  ReportWarnings(DamagedLinkWarnings(stored));
  ReportWarnings(DroppedDefinitionExtras(stored, session.Inventory()));
  ReportWarnings(SaveLossWarnings(session.SaveLosses()));
  ConvertUnitsIfAsked(args, session.Objects());
  // The save carries the model's keyed data and the older format's files;
  // the custom units go along here.
  if (args.force) SetAsideUnreadableKeyedDatabase(out);
  CopyCompanions(ModelBase(copy.Model()), ModelBase(out), Companions::NotCarriedBySave);
  session.Save(out, found, args.force);
}

void ModelToDocument(const ConvertArguments& args, const fs::path& out) {
  fs::path in = ExistingModelFile(args.in);
  RefuseToReplaceDocument(out, args.force);
  PrivateCopy copy(in);
  ModelSession session(args.open);
  session.Open(copy.Model(), copy.Original());
  ConvertUnitsIfAsked(args, session.Objects());
  // The document is the model alone, so that it does not change with the
  // file it came from.
  WriteWholeFile(out, DocumentText(session.Inventory()));
}

// A document made into a model and saved, or (with --units only) written
// as a document again.
void FromDocument(const ConvertArguments& args, const fs::path& out, bool toDocument) {
  fs::path in = AbsolutePath(args.in);
  DocumentJson document = ReadDocumentFile(in);
  tarvex::SaveOnDisk found;
  if (toDocument)
    RefuseToReplaceDocument(out, args.force);
  else
    found = RefuseToReplace(out, args.force);
  ModelSession session(args.open);
  BuiltModel model = MakeModelOfDocument(in, document, session);
  TellDocumentLosses(in.string(), model, session.SaveLosses());
  ConvertUnitsIfAsked(args, session.Objects());
  if (toDocument) return WriteWholeFile(out, DocumentText(session.Inventory()));
  if (args.force) SetAsideUnreadableKeyedDatabase(out);
  session.Save(out, found, args.force);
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
  AddUnitsOption(*app, args->units, "Write the model in this unit system, every value converted");
  return {app, [args] {
            fs::path out = AbsolutePath(args->out);
            bool fromDocument = IsDocumentName(args->in), toDocument = IsDocumentName(args->out);
            if (fromDocument && toDocument && args->units == 0)
              throw UsageFailure("one side of convert must be a model file (.dbs), unless --units converts a document");
            if (fromDocument) return FromDocument(*args, out, toDocument);
            if (toDocument) return ModelToDocument(*args, out);
            ModelToModel(*args, out);
          }};
}

}  // namespace pipedb
