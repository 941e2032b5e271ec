// `pipedb view` against `pipedb plot` of the generated model of 9,999 rows
// (every tenth a bend, tests/support/bend_run_model.h), each run as the
// command a person types: the page of the 3-D view carries the scene as
// JSON and three.js, the SVG only the drawing. BM_ViewToPlotGoal reports
// the median of the iterations' own ratios of the two ("viewToPlot", goal
// at most 3), each iteration timing both in turn.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/bend_run_model.h"
#include "tarvexpipedb/tarvex_pipe_db.h"
#include "bench_support.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

constexpr int kRows = 9999;

using tarvex::bench::Folder;

fs::path ModelFile() {
  fs::path path = Folder() / "rows.dbs";
  if (fs::exists(path)) return path;
  CTarvexPipeDb db;
  db.NewFile();
  tarvex::bench_model::AddBendRunModel(*db.GetAllPipeObjects(), kRows);
  if (!db.SaveFile(path.c_str(), false)) std::abort();
  db.Exit();
  return path;
}

// Runs pipedb with its output on /dev/null; true when it exits 0.
bool Pipedb(std::vector<std::string> args) {
  args.insert(args.begin(), PIPEDB_PATH);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return failed == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Plot() { return Pipedb({"plot", ModelFile().string(), "-o", (Folder() / "rows.svg").string()}); }
bool View() { return Pipedb({"view", ModelFile().string(), "-o", (Folder() / "rows.html").string()}); }

void BM_PlotCommand(benchmark::State& state) {
  for (auto _ : state)
    if (!Plot()) state.SkipWithError("pipedb plot failed");
  state.counters["bytes"] = static_cast<double>(fs::file_size(Folder() / "rows.svg"));
}
BENCHMARK(BM_PlotCommand)->Unit(benchmark::kMillisecond);

void BM_ViewCommand(benchmark::State& state) {
  for (auto _ : state)
    if (!View()) state.SkipWithError("pipedb view failed");
  state.counters["bytes"] = static_cast<double>(fs::file_size(Folder() / "rows.html"));
}
BENCHMARK(BM_ViewCommand)->Unit(benchmark::kMillisecond);

void BM_ViewToPlotGoal(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) {
    double view = tarvex::bench::Seconds(View), plot = tarvex::bench::Seconds(Plot);
    if (view < 0 || plot < 0) state.SkipWithError("pipedb view or plot failed");
    state.SetIterationTime(view);
    ratios.push_back(view / plot);
  }
  state.counters["viewToPlot"] = tarvex::bench::Median(ratios);
}
BENCHMARK(BM_ViewToPlotGoal)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
