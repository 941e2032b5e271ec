// The worksheet of a save and of the open that follows: N load cases written
// by label and found again, into an empty model database and into one that
// holds them already. The numbered-entry search answers from its name index,
// so the cost per entry must not grow with N (items_per_second stays level
// from 100 to 1,000 entries).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/support/temp_folder.h"
#include "modeldb/model_database.h"
#include "modeldb/worksheet.h"
#include "store/model_state.h"

namespace {
using namespace tarvex;

std::vector<std::string> Labels(int count) {
  std::vector<std::string> labels;
  for (int i = 0; i < count; ++i) labels.push_back("L" + std::to_string(i));
  return labels;
}

WorksheetValues Values(int i) {
  WorksheetValues values;
  for (double& t : values.temperatures) t = 20.0 + i;
  for (double& p : values.pressures) p = 1.5 + i;
  return values;
}

double WriteAndFind(const std::vector<std::string>& labels) {
  for (size_t i = 0; i < labels.size(); ++i) WriteWorksheetEntry(labels[i], Values(static_cast<int>(i)));
  double sum = 0;
  for (const std::string& label : labels) sum += FindWorksheetEntry(label)->temperatures[0];
  return sum;
}

// Each iteration is one save: the database opened over the keyed data of
// the model in hand (what the last close left, or none), the entries
// written and found, the database closed. Only the entries are timed.
void RunSaves(benchmark::State& state, bool fromEmpty) {
  tarvex::testing::TempFolder folder;
  ResetState();
  State().modelBasePath = (folder.Path() / "PIPE").string();
  const std::vector<std::string> labels = Labels(static_cast<int>(state.range(0)));
  if (!fromEmpty) {
    OpenModelDatabase();
    WriteAndFind(labels);
    CloseModelDatabase();
  }
  for (auto _ : state) {
    state.PauseTiming();
    if (fromEmpty) State().keyedData.clear();
    OpenModelDatabase();
    state.ResumeTiming();
    benchmark::DoNotOptimize(WriteAndFind(labels));
    state.PauseTiming();
    CloseModelDatabase();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Into a model without a database file: every entry is new.
void BM_WorksheetIntoAnEmptyDatabase(benchmark::State& state) { RunSaves(state, true); }
BENCHMARK(BM_WorksheetIntoAnEmptyDatabase)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Into a database that holds the entries already, as the next save of the
// model does: the index is built from the stored names.
void BM_WorksheetIntoAFullDatabase(benchmark::State& state) { RunSaves(state, false); }
BENCHMARK(BM_WorksheetIntoAFullDatabase)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
