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
// a value the model file cannot hold, writes nothing.
#include <memory>

#include "commands/command.h"
#include "commands/options.h"
#include "common/model_paths.h"
#include "common/model_session.h"
#include "common/model_target.h"
#include "common/private_copy.h"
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
  pcf::ImportOptions pcf;  // of a PCF input
  double tolerance = 0;
  std::string units;
  std::vector<const CLI::Option*> pcfOptions;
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

// IN opened from a private copy, and the file OUT that `write` makes of
// the model in the session.
template <class Write>
void WriteOfModel(const ConvertArguments& args, const fs::path& out, Write write) {
  fs::path in = ExistingModelFile(args.in);
  RefuseToReplaceDocument(out, args.force);
  PrivateCopy copy(in);
  ModelSession session(args.open);
  session.Open(copy.Model(), copy.Original());
  write(session);
}

void ModelToDocument(const ConvertArguments& args, const fs::path& out) {
  // The document is the model alone, so that it does not change with the
  // file it came from.
  WriteOfModel(args, out, [&](ModelSession& session) { WriteWholeFile(out, DocumentText(session.Inventory())); });
}

// The document built into the session's new model, with warnings of what
// a save will not keep; CommandFailure naming the input at a fault.
void BuildDocument(ModelSession& session, const DocumentJson& document, const fs::path& in) {
  session.New();
  BuiltModel model;
  try {
    model = BuildModel(document, session.Objects());
  } catch (const DocumentError& e) {
    throw CommandFailure(in.string() + ": " + e.what());
  }
  TellDocumentLosses(in.string(), model, session.SaveLosses());
}

// A new model made from the document and saved as OUT: every document, of
// a JSON file or of a PCF, goes this way.
void SaveDocumentAsModel(ModelSession& session, const DocumentJson& document, const fs::path& in,
                         const ConvertArguments& args, const fs::path& out) {
  BuildDocument(session, document, in);
  if (args.force) RemoveKeyedDatabase(out);
  session.Save(out);
}

void DocumentToModel(const ConvertArguments& args, const fs::path& out) {
  fs::path in = AbsolutePath(args.in);
  DocumentJson document = ReadDocumentFile(in);
  RefuseToReplace(out, args.force);
  ModelSession session(args.open);
  SaveDocumentAsModel(session, document, in, args, out);
}

// A PCF made into a model saved as OUT, or into its document: the objects
// the PCF gives, one a line, checked by building them as a model (not
// saved). Its sections come from the pipe library of the model's session.
void PcfIn(ConvertArguments& args, const fs::path& out, bool toDocument) {
  fs::path in = AbsolutePath(args.in);
  if (toDocument)
    RefuseToReplaceDocument(out, args.force);
  else
    RefuseToReplace(out, args.force);
  if (!args.units.empty()) args.pcf.system = pcf::SystemNamed(args.units);
  if (args.tolerance > 0) args.pcf.tolerance = args.tolerance;
  ModelSession session(args.open);
  DocumentJson document = pcf::ImportPcfFile(in, args.pcf, session.PipeLibrary().file);
  if (!toDocument) return SaveDocumentAsModel(session, document, in, args, out);
  BuildDocument(session, document, in);
  WriteWholeFile(out, pcf::DocumentLines(document));
}

void ModelToPcf(const ConvertArguments& args, const fs::path& out) {
  WriteOfModel(args, out, [&](ModelSession& session) {
    pcf::ExportPcfFile(session.Inventory(), out, session.PipeLibrary().file);
  });
}

}  // namespace

Command AddConvertCommand(CLI::App& root) {
  auto args = std::make_shared<ConvertArguments>();
  CLI::App* app =
      root.add_subcommand("convert", "Save a model in the current layout, or turn it into a model document (.json) "
                                     "and back");
  AddModelArgument(*app, "in", args->in,
                   "The model file (.dbs, or a .bak backup), model document (.json) or piping component file (.pcf) "
                   "to read")
      ->type_name("IN");
  AddNewModelOrDocumentArgument(*app, "out", args->out,
                                "The model file (.dbs), model document (.json) or piping component file (.pcf) to "
                                "write");
  AddOpenOptions(*app, args->open);
  AddForceFlag(*app, args->force);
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
      app->add_option("--units", args->units,
                      "The unit system of the model made from a PCF (default: metric for millimetres, english for "
                      "inches)")
          ->check(CLI::IsMember({"english", "metric", "si"}))
          ->type_name("english|metric|si"),
  };
  return {app, [args] {
            fs::path out = AbsolutePath(args->out);
            bool fromDocument = IsDocumentName(args->in), toDocument = IsDocumentName(args->out);
            bool fromPcf = pcf::IsPcfName(args->in), toPcf = pcf::IsPcfName(args->out);
            if (!fromPcf)
              for (const CLI::Option* option : args->pcfOptions)
                if (option->count() > 0) throw UsageFailure(option->get_name() + " applies to a PCF input (.pcf)");
            if (fromPcf && toPcf) throw UsageFailure("one side of convert must be a model file (.dbs) or document (.json)");
            if (fromPcf) return PcfIn(*args, out, toDocument);
            if (toPcf) {
              if (fromDocument) throw UsageFailure("a PCF is written from a model file (.dbs): convert the document first");
              return ModelToPcf(*args, out);
            }
            if (fromDocument && toDocument)
              throw CommandFailure("one side of convert must be a model file (.dbs)");
            if (fromDocument) return DocumentToModel(*args, out);
            if (toDocument) return ModelToDocument(*args, out);
            ModelToModel(*args, out);
          }};
}

}  // namespace pipedb
