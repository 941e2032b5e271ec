// pipedb check MODEL... [--json] [-j N]: reports every structural problem of
// each model without changing any file, one line each (file, record, what
// is wrong); exit status 0 when every model is sound, 1 when a problem was
// found. A folder stands for the model files in it. The models are checked
// in worker processes, several at a time, with a progress bar on a terminal.
#include <iostream>
#include <memory>

#include "check/model_check.h"
#include "check/worker_processes.h"
#include "commands/command.h"
#include "commands/model_list.h"
#include "commands/options.h"
#include "common/model_paths.h"
#include "common/output.h"

namespace pipedb {
namespace {

struct CheckArguments {
  std::vector<std::string> models;
  bool json = false;
  int jobs = 0;
};

void PrintText(const fs::path& model, const nlohmann::json& problems, const nlohmann::json& notes) {
  if (problems.empty()) std::cout << model.string() << ": ok\n";
  for (const auto& problem : problems) {
    std::cout << model.string() << ": ";
    if (!problem["record"].is_null()) std::cout << "record " << problem["record"].get<int>() << ": ";
    std::cout << problem["message"].get<std::string>() << '\n';
  }
  for (const auto& note : notes) std::cout << model.string() << ": note: " << note["message"].get<std::string>() << '\n';
}

// What a worker answers of one model: its problems and its notes.
std::string Checked(const fs::path& model) {
  const Problems found = CheckModel(model);
  return nlohmann::json{{"problems", ProblemsAsJson(found)}, {"notes", NotesAsJson(found)}}.dump();
}

}  // namespace

Command AddCheckCommand(CLI::App& root) {
  auto args = std::make_shared<CheckArguments>();
  CLI::App* app = root.add_subcommand(
      "check", "Report every structural problem of model files (records, links, lists, keyed database)");
  app->add_option("models", args->models, "Model files (.dbs, .bak) or folders holding them")
      ->required()
      ->type_name("MODEL...");
  AddJsonFlag(*app, args->json);
  AddJobsOption(*app, args->jobs, "Models checked at a time");
  return {app, [args] {
            const std::vector<fs::path> models = ModelsNamed(args->models);
            const int jobs = args->jobs > 0 ? args->jobs : DefaultJobs();
            nlohmann::json report = nlohmann::json::array();
            size_t withProblems = 0;
            ProgressBar bar(models.size());
            RunInWorkerProcesses(
                models.size(), jobs, [&](size_t i) { return Checked(models[i]); },
                [&](size_t i, const WorkerAnswer& answer) {
                  nlohmann::json checked =
                      answer.answered
                          ? nlohmann::json::parse(answer.text)
                          : nlohmann::json{{"problems", {{{"record", nullptr}, {"message", answer.failure}}}},
                                           {"notes", nlohmann::json::array()}};
                  const nlohmann::json& problems = checked["problems"];
                  withProblems += !problems.empty();
                  if (!args->json) {
                    bar.Clear();
                    PrintText(models[i], problems, checked["notes"]);
                  }
                  report.push_back({{"file", PathText(models[i])},
                                    {"sound", problems.empty()},
                                    {"problems", problems},
                                    {"notes", checked["notes"]}});
                },
                [&](size_t finished) { bar.Show(finished); });
            bar.Clear();
            if (args->json)
              PrintJson(nlohmann::json{{"models", report}, {"sound", models.size() - withProblems}, {"withProblems", withProblems}});
            else if (models.size() > 1)
              std::cout << models.size() << " models checked: " << models.size() - withProblems << " sound, "
                        << withProblems << " with problems\n";
            if (withProblems > 0) throw FailureShown();
          }};
}

}  // namespace pipedb
