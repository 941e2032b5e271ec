// pipedb lint MODEL... [--json] [-j N]: the engineering findings of each
// model (lint/findings.h), one line each with the row, a severity, a code
// and a sentence; exit status 0 when no model has an error (warnings
// allowed), 1 when one has. Models are opened from private copies (a
// document as the model it makes), several at a time in worker processes,
// as `check` does; no file changes.
#include <iostream>
#include <memory>

#include "check/worker_processes.h"
#include "commands/command.h"
#include "commands/model_in_hand.h"
#include "commands/model_list.h"
#include "commands/options.h"
#include "common/output.h"
#include "common/private_copy.h"
#include "lint/findings.h"

namespace pipedb {
namespace {

struct LintArguments {
  std::vector<std::string> models;
  OpenOptions open;
  bool json = false;
  int jobs = 0;
};

// What a worker answers: the model's findings, or why it could not be read.
std::string LintOne(const std::filesystem::path& path, const OpenOptions& open) {
  try {
    ModelInHand model(path.string(), open);
    return DocumentJson{{"findings", FindingsJson(LintModelInHand(model.Inventory()))}}.dump();
  } catch (const std::exception& e) {
    return DocumentJson{{"failure", FileNameText(AsTheUserNamesIt(e.what()))}}.dump();
  }
}

void PrintText(const std::filesystem::path& model, const DocumentJson& entry) {
  if (entry.contains("failure")) {
    std::cout << model.string() << ": cannot be linted: " << entry["failure"].get<std::string>() << '\n';
    return;
  }
  if (entry["findings"].empty()) {
    std::cout << model.string() << ": ok\n";
    return;
  }
  for (const auto& finding : entry["findings"]) {
    std::cout << model.string() << ": ";
    if (!finding["position"].is_null())
      std::cout << "row " << finding["position"].get<int>() << " " << Quoted(finding["label"].get<std::string>())
                << ": ";
    std::cout << finding["severity"].get<std::string>() << " " << finding["code"].get<std::string>() << ": "
              << finding["message"].get<std::string>() << '\n';
  }
}

}  // namespace

Command AddLintCommand(CLI::App& root) {
  auto args = std::make_shared<LintArguments>();
  CLI::App* app = root.add_subcommand(
      "lint", "Report the engineering findings of models: missing sections, unconnected runs, bends the save "
              "cannot compute, ...");
  app->add_option("models", args->models, "Model files (.dbs, .bak), model documents (.json) or folders of models")
      ->required()
      ->type_name("MODEL...");
  AddJsonFlag(*app, args->json);
  AddJobsOption(*app, args->jobs, "Models linted at a time");
  AddOpenOptions(*app, args->open);
  return {app, [args] {
            const std::vector<std::filesystem::path> models = ModelsNamed(args->models);
            const int jobs = args->jobs > 0 ? args->jobs : DefaultJobs();
            DocumentJson report = DocumentJson::array();
            size_t errors = 0, warnings = 0, withErrors = 0;
            ProgressBar bar(models.size());
            RunInWorkerProcesses(
                models.size(), jobs, [&](size_t i) { return LintOne(models[i], args->open); },
                [&](size_t i, const WorkerAnswer& answer) {
                  DocumentJson entry = answer.answered ? DocumentJson::parse(answer.text) : DocumentJson{{"failure", answer.failure}};
                  size_t modelErrors = entry.contains("failure") ? 1 : 0, modelWarnings = 0;
                  for (const auto& finding : entry.value("findings", DocumentJson::array()))
                    ++(finding["severity"] == "error" ? modelErrors : modelWarnings);
                  errors += modelErrors;
                  warnings += modelWarnings;
                  withErrors += modelErrors > 0;
                  if (!args->json) {
                    bar.Clear();
                    PrintText(models[i], entry);
                  }
                  DocumentJson model = {{"file", PathText(models[i])}};
                  if (entry.contains("failure")) model["failure"] = entry["failure"];
                  model["findings"] = entry.value("findings", DocumentJson::array());
                  model["errors"] = modelErrors;
                  model["warnings"] = modelWarnings;
                  report.push_back(std::move(model));
                },
                [&](size_t finished) { bar.Show(finished); });
            bar.Clear();
            if (args->json)
              PrintJson(DocumentJson{{"models", report}, {"errors", errors}, {"warnings", warnings}});
            else if (models.size() > 1)
              std::cout << models.size() << " models linted: " << models.size() - withErrors << " without errors, "
                        << withErrors << " with errors; " << Counted(static_cast<long long>(warnings), "warning")
                        << '\n';
            if (withErrors > 0) throw FailureShown();
          }};
}

}  // namespace pipedb
