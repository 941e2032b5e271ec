// pipedb convert IN OUT: a model (.dbs, of either layout) or a model
// document (.json) in, the other or a model again out.
//   model -> model     IN saved as OUT in the current layout, with its keyed
//                      database and companion files
//   model -> document  the document of IN, as `dump --json` shows it
//   document -> model  a new model made from the document and saved as OUT
//   PCF -> model or document
//                      the PCF made into a model document (pcf/), built
//                      into a new model as any document is
//   model -> PCF       the model written as a PCF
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
#include "pcf/pcf_convert.h"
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
  pcf::ImportOptions pcf;  // of a PCF input
  double tolerance = 0;
  std::vector<const CLI::Option*> pcfOptions;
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

// IN opened from a private copy (in the unit system --units asks for),
// and the file OUT that `write` makes of the model in the session.
template <class Write>
void WriteOfModel(const ConvertArguments& args, const fs::path& out, Write write) {
  fs::path in = ExistingModelFile(args.in);
  RefuseToReplaceDocument(out, args.force);
  PrivateCopy copy(in);
  ModelSession session(args.open);
  session.Open(copy.Model(), copy.Original());
  ConvertUnitsIfAsked(args, session.Objects());
  write(session);
}

void ModelToDocument(const ConvertArguments& args, const fs::path& out) {
  // The document is the model alone, so that it does not change with the
  // file it came from.
  WriteOfModel(args, out, [&](ModelSession& session) { WriteWholeFile(out, DocumentText(session.Inventory())); });
}

void ModelToPcf(const ConvertArguments& args, const fs::path& out) {
  WriteOfModel(args, out, [&](ModelSession& session) {
    pcf::ExportPcfFile(session.Inventory(), out, session.PipeLibrary().file);
  });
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

// A PCF made into a model saved as OUT (of the unit system --units names),
// or into its document: the objects the PCF gives, one a line, checked by
// building them as a model (not saved). Its sections come from the
// session's pipe library.
void FromPcf(ConvertArguments& args, const fs::path& out, bool toDocument) {
  fs::path in = AbsolutePath(args.in);
  tarvex::SaveOnDisk found;
  if (toDocument)
    RefuseToReplaceDocument(out, args.force);
  else
    found = RefuseToReplace(out, args.force);
  if (args.units != 0) args.pcf.system = static_cast<TarvexPipeDb::TarvexPipeUnits>(args.units);
  if (args.tolerance > 0) args.pcf.tolerance = args.tolerance;
  ModelSession session(args.open);
  DocumentJson document = pcf::ImportPcfFile(in, args.pcf, session.PipeLibrary().file);
  BuiltModel model = MakeModelOfDocument(in, document, session);
  TellDocumentLosses(in.string(), model, session.SaveLosses());
  if (toDocument) return WriteWholeFile(out, DocumentText(document));
  if (args.force) SetAsideUnreadableKeyedDatabase(out);
  session.Save(out, found, args.force);
}

}  // namespace

Command AddConvertCommand(CLI::App& root) {
  auto args = std::make_shared<ConvertArguments>();
  CLI::App* app =
      root.add_subcommand("convert", "Save a model in the current layout or another unit system, or turn it into a "
                                     "model document (.json) or a PCF and back");
  AddModelArgument(*app, "in", args->in,
                   "The model file (.dbs, or a .bak backup), model document (.json) or piping component file (.pcf) "
                   "to read")
      ->type_name("IN");
  AddNewModelOrDocumentArgument(*app, "out", args->out,
                                "The model file (.dbs), model document (.json) or piping component file (.pcf) to "
                                "write");
  AddOpenOptions(*app, args->open);
  AddForceFlag(*app, args->force);
  AddUnitsOption(*app, args->units,
                 "Write the model in this unit system, every value converted (a model made from a PCF: its system, "
                 "metric for millimetres and english for inches by default)");
  args->pcfOptions = {
      app->add_option("--schedule", args->pcf.schedule,
                      "A PCF's sections: the schedule or weight class of the pipe library (default STD)")
          ->type_name("S"),
      app->add_option("--material", args->pcf.material,
                      "A PCF's material: a material of the pipe library for every row (default: from the PCF's "
                      "MATERIALS descriptions)")
          ->type_name("M"),
      app->add_option("--tolerance", args->tolerance,
                      "A PCF's end points within this distance connect (its co-ordinates' unit; default 1 mm or "
                      "0.04 in)")
          ->check(CLI::PositiveNumber)
          ->type_name("T"),
  };
  return {app, [args] {
            fs::path out = AbsolutePath(args->out);
            bool fromDocument = IsDocumentName(args->in), toDocument = IsDocumentName(args->out);
            bool fromPcf = pcf::IsPcfName(args->in), toPcf = pcf::IsPcfName(args->out);
            if (!fromPcf)
              for (const CLI::Option* option : args->pcfOptions)
                if (option->count() > 0) throw UsageFailure(option->get_name() + " applies to a PCF input (.pcf)");
            if (fromPcf && toPcf)
              throw UsageFailure("one side of convert must be a model file (.dbs) or document (.json)");
            if (fromPcf) return FromPcf(*args, out, toDocument);
            if (toPcf) {
              if (fromDocument)
                throw UsageFailure("a PCF is written from a model file (.dbs): convert the document first");
              return ModelToPcf(*args, out);
            }
            if (fromDocument && toDocument && args->units == 0)
              throw UsageFailure("one side of convert must be a model file (.dbs), unless --units converts a document");
            if (fromDocument) return FromDocument(*args, out, toDocument);
            if (toDocument) return ModelToDocument(*args, out);
            ModelToModel(*args, out);
          }};
}

}  // namespace pipedb
