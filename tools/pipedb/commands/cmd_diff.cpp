// pipedb diff A B [--json] [--all]: what differs between two models (model
// files or model documents, in any pairing), object by object and member
// by member (diff/model_diff.h). Exit status 0 when they are the same, 1
// when they differ, 2 when either cannot be read, as diff(1) has it. Each
// model is opened in a worker process of its own (the library holds one
// model per process); a document as the model that saving it gives.
#include <iostream>
#include <memory>

#include "check/worker_processes.h"
#include "commands/command.h"
#include "commands/model_in_hand.h"
#include "commands/options.h"
#include "common/output.h"
#include "common/private_copy.h"
#include "diff/model_diff.h"
#include "document/model_document.h"
#include "store/header_layout.h"
#include "stored/stored_model.h"

namespace pipedb {
namespace {

namespace mh = tarvex::model_header;

struct DiffArguments {
  std::string a;
  std::string b;
  OpenOptions open;
  bool json = false;
  bool all = false;
};

// The time stamps and change counts of a model file's header, as stored.
DocumentJson HeaderStamps(const std::filesystem::path& file) {
  StoredModel stored = ReadStoredModel(file);
  DocumentJson header = DocumentJson::object();
  for (const auto& [name, offset] : {std::pair{"lastOpenedDate", mh::kLastOpenedDate},
                                     {"lastStampTime", mh::kLastStampTime},
                                     {"lastChangeDate", mh::kLastChangeDate},
                                     {"lastChangeTime", mh::kLastChangeTime},
                                     {"editingDays", mh::kEditingDays},
                                     {"editingTime", mh::kEditingTime}})
    header[name] = Latin1ToUtf8(stored.HeaderText(offset, mh::kStampSize));
  header["savedChangeCount"] = stored.HeaderWord(mh::kSavedChangeCount);
  header["changeCount"] = stored.HeaderWord(mh::kChangeCount);
  return header;
}

// What a worker answers: the model's document (with its header's stamps
// for --all), or why there is none.
std::string DocumentOf(const std::string& given, const DiffArguments& args) {
  try {
    ModelInHand model(given, args.open, DocumentModel::kReopened);
    DocumentJson document = ModelDocument(model.Inventory(), "");
    if (args.all && !IsDocumentName(given)) document["header"] = HeaderStamps(model.File());
    return document.dump();
  } catch (const std::exception& e) {
    return DocumentJson{{"failure", AsTheUserNamesIt(e.what())}}.dump();
  }
}

}  // namespace

Command AddDiffCommand(CLI::App& root) {
  auto args = std::make_shared<DiffArguments>();
  CLI::App* app = root.add_subcommand("diff", "Show what differs between two models, object by object");
  AddModelArgument(*app, "a", args->a, "The first model (.dbs, .bak or .json)")->type_name("A");
  AddModelArgument(*app, "b", args->b, "The second model (.dbs, .bak or .json)")->type_name("B");
  AddJsonFlag(*app, args->json);
  app->add_flag("--all", args->all,
                "Also compare the time stamps and change counts, and the flags and bend-record words a save sets itself");
  AddOpenOptions(*app, args->open);
  return {app, [args] {
            const std::string given[2] = {args->a, args->b};
            DocumentJson documents[2];
            RunInWorkerProcesses(
                2, 2, [&](size_t i) { return DocumentOf(given[i], *args); },
                [&](size_t i, const WorkerAnswer& answer) {
                  documents[i] = answer.answered ? DocumentJson::parse(answer.text) : DocumentJson{{"failure", answer.failure}};
                },
                [](size_t) {});
            for (const DocumentJson& document : documents)
              if (document.contains("failure")) throw TroubleFailure(document["failure"].get<std::string>());
            DocumentJson difference = DiffModels(documents[0], documents[1], DiffOptions{args->all});
            if (args->json)
              PrintJson(difference);
            else
              std::cout << DifferenceText(difference);
            if (!IsSame(difference)) throw FailureShown();
          }};
}

}  // namespace pipedb
