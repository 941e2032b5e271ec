// The engineer's views of a model through the pipedb binary, as a person
// runs them: `pipedb rows` (text and JSON) and `pipedb lint` of the 9,999-row
// model against `pipedb info` of the same model, and its 3-D page
// (`pipedb view`) against its SVG picture (`pipedb plot`). Each run is a
// whole process (open from a private copy, the save's geometry on a copy of
// the store, the output to /dev/null). BM_PipedbViewsGoals reports the
// medians of each iteration's own ratios to `info` ("rowsToInfo",
// "rowsJsonToInfo", "lintToInfo") and of view to plot ("viewToPlot"); goal
// at most 3 each. The model is the mixed one of the
// open-and-save benchmark: bends, comments, rows that repeat a label, empty
// rows, reducers whose weight the save computes and bends too large for
// their legs, so that lint has findings to make.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_helpers.h"
#include "platform/process_paths.h"
#include "store/model_state.h"
#include "support/bend_run_model.h"
#include "tarvexpipedb/tarvex_pipe_db.h"

namespace {
namespace fs = std::filesystem;
using tarvex::bench::Folder;
using tarvex::bench::Median;
using tarvex::bench::Seconds;

constexpr int kRows = 9999;

fs::path ModelFile() {
  static const fs::path path = [] {
    fs::path model = Folder() / "rows9999.dbs";
    tarvex::ResetState();
    CTarvexPipeDb db;
    db.NewFile();
    tarvex::bench_model::AddBendRunModel(*db.GetAllPipeObjects(), kRows, tarvex::bench_model::Mix::kMixed);
    if (!db.SaveFile(model.c_str(), false)) std::abort();
    db.Exit();
    return model;
  }();
  return path;
}

// pipedb beside this program, as the build puts them.
fs::path Pipedb() { return tarvex::HostProgramPath().parent_path() / "pipedb"; }

// Runs pipedb with the arguments, its output to /dev/null; true when it
// ended with one of the statuses given.
bool RunPipedb(std::vector<std::string> args, std::vector<int> statuses = {0}) {
  std::string program = Pipedb().string();
  args.insert(args.begin(), program);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_RDWR);
    if (null < 0) _exit(127);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return false;
  return std::find(statuses.begin(), statuses.end(), WEXITSTATUS(status)) != statuses.end();
}

struct View {
  const char* name;
  std::vector<std::string> args;
  std::vector<int> statuses;
};

// Lint answers 1 where it finds an error. The two pictures: the SVG, and
// the 3-D page, which carries the scene as JSON and three.js.
const std::vector<View>& Views() {
  static const std::vector<View> views = {
      {"info", {"info"}, {0}},
      {"rows", {"rows"}, {0}},
      {"rowsJson", {"rows", "--json"}, {0}},
      {"lint", {"lint"}, {0, 1}},
      {"plot", {"plot", "-o", (Folder() / "rows9999.svg").string()}, {0}},
      {"view", {"view", "-o", (Folder() / "rows9999.html").string()}, {0}},
  };
  return views;
}

double SecondsOf(const View& view) {
  std::vector<std::string> args = view.args;
  args.push_back(ModelFile().string());
  return Seconds([&] { return RunPipedb(args, view.statuses); });
}

void BM_PipedbView(benchmark::State& state) {
  const View& view = Views()[static_cast<size_t>(state.range(0))];
  state.SetLabel(view.name);
  ModelFile();
  for (auto _ : state) {
    double seconds = SecondsOf(view);
    if (seconds < 0) state.SkipWithError("pipedb failed");
    state.SetIterationTime(seconds);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_PipedbView)->DenseRange(0, 5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each iteration runs them all in turn, so that they share whatever the
// machine does meanwhile; its time is that of info. The 3-D page is judged
// against the SVG picture of the same model (viewToPlot, goal at most 3).
void BM_PipedbViewsGoals(benchmark::State& state) {
  ModelFile();
  std::vector<double> rows, rowsJson, lint, viewToPlot;
  for (auto _ : state) {
    std::vector<double> seconds;
    for (const View& view : Views()) seconds.push_back(SecondsOf(view));
    if (std::any_of(seconds.begin(), seconds.end(), [](double s) { return s < 0; }))
      state.SkipWithError("pipedb failed");
    state.SetIterationTime(seconds[0]);
    rows.push_back(seconds[1] / seconds[0]);
    rowsJson.push_back(seconds[2] / seconds[0]);
    lint.push_back(seconds[3] / seconds[0]);
    viewToPlot.push_back(seconds[5] / seconds[4]);
  }
  state.counters["rowsToInfo"] = Median(rows);
  state.counters["rowsJsonToInfo"] = Median(rowsJson);
  state.counters["lintToInfo"] = Median(lint);
  state.counters["viewToPlot"] = Median(viewToPlot);
}
BENCHMARK(BM_PipedbViewsGoals)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
