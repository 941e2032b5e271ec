// pipedb check MODEL... [--json] [-j N]: reports every structural problem of
// each model without changing any file, one line each (file, record, what
// is wrong); exit status 0 when every model is sound, 1 when a problem was
// found. A folder stands for the model files in it. The models are checked
// in worker processes, several at a time, with a progress bar on a terminal.
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <thread>

#include "check/model_check.h"
#include "check/worker_processes.h"
#include "commands/command.h"
#include "commands/options.h"
#include "common/model_paths.h"
#include "common/output.h"
#include "text/matching.h"

namespace pipedb {
namespace {

struct CheckArguments {
  std::vector<std::string> models;
  bool json = false;
  int jobs = 0;
};

int DefaultJobs() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)); }

bool IsModelFileName(const fs::path& path) {
  const std::string extension = path.extension().string();
  return tarvex::EqualIgnoringCase(extension.c_str(), tarvex::kModelFileExtension);
}

// The models the arguments name: a file as given, a folder as the model
// files in it, in name order.
std::vector<fs::path> ModelsNamed(const std::vector<std::string>& arguments) {
  std::vector<fs::path> models;
  for (const std::string& argument : arguments) {
    const fs::path path = AbsolutePath(argument);
    std::error_code error;
    if (!fs::is_directory(path, error)) {
      models.push_back(path);
      continue;
    }
    std::vector<fs::path> inFolder;
    for (const auto& entry : fs::directory_iterator(path, error))
      if (IsModelFileName(entry.path()) && entry.is_regular_file(error)) inFolder.push_back(entry.path());
    if (inFolder.empty()) throw CommandFailure("no model files (.dbs) in the folder " + argument);
    std::sort(inFolder.begin(), inFolder.end());
    models.insert(models.end(), inFolder.begin(), inFolder.end());
  }
  return models;
}

nlohmann::json ProblemsAsJson(const Problems& problems) {
  nlohmann::json list = nlohmann::json::array();
  for (const Problem& problem : problems)
    list.push_back({{"record", problem.record == 0 ? nlohmann::json(nullptr) : nlohmann::json(problem.record)},
                    {"message", Latin1ToUtf8(problem.message)}});
  return list;
}

// A bar on standard error while the output is a terminal: "[#####     ] 5/10".
class ProgressBar {
 public:
  explicit ProgressBar(size_t total) : total_(total), shown_(total > 1 && isatty(STDERR_FILENO)) {}
  void Show(size_t finished) {
    if (!shown_) return;
    constexpr size_t kWidth = 30;
    const size_t filled = finished * kWidth / total_;
    std::cerr << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, ' ') << "] " << finished << '/'
              << total_ << std::flush;
  }
  // Clears the bar so that a line can be printed in its place.
  void Clear() {
    if (shown_) std::cerr << "\r\033[K" << std::flush;
  }

 private:
  size_t total_;
  bool shown_;
};

void PrintText(const fs::path& model, const nlohmann::json& problems) {
  if (problems.empty()) {
    std::cout << model.string() << ": ok\n";
    return;
  }
  for (const auto& problem : problems) {
    std::cout << model.string() << ": ";
    if (!problem["record"].is_null()) std::cout << "record " << problem["record"].get<int>() << ": ";
    std::cout << problem["message"].get<std::string>() << '\n';
  }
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
  app->add_option("-j,--jobs", args->jobs, "Models checked at a time (default: the processors, at most 8)")
      ->check(CLI::Range(1, 1024))
      ->type_name("N");
  return {app, [args] {
            const std::vector<fs::path> models = ModelsNamed(args->models);
            const int jobs = args->jobs > 0 ? args->jobs : DefaultJobs();
            nlohmann::json report = nlohmann::json::array();
            size_t withProblems = 0;
            ProgressBar bar(models.size());
            RunInWorkerProcesses(
                models.size(), jobs, [&](size_t i) { return ProblemsAsJson(CheckModel(models[i])).dump(); },
                [&](size_t i, const WorkerAnswer& answer) {
                  nlohmann::json problems =
                      answer.answered ? nlohmann::json::parse(answer.text)
                                      : nlohmann::json::array({{{"record", nullptr}, {"message", answer.failure}}});
                  withProblems += !problems.empty();
                  if (!args->json) {
                    bar.Clear();
                    PrintText(models[i], problems);
                  }
                  report.push_back({{"file", models[i].string()}, {"sound", problems.empty()}, {"problems", problems}});
                },
                [&](size_t finished) { bar.Show(finished); });
            bar.Clear();
            if (args->json)
              PrintJson({{"models", report}, {"sound", models.size() - withProblems}, {"withProblems", withProblems}});
            else if (models.size() > 1)
              std::cout << models.size() << " models checked: " << models.size() - withProblems << " sound, "
                        << withProblems << " with problems\n";
            if (withProblems > 0) throw FailureShown();
          }};
}

}  // namespace pipedb
