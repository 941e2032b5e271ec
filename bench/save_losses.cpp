// What the next save cannot keep (FindSaveLosses), asked as every door asks
// it before a save, of models of 1,000 and 9,999 rows with three supports
// each, every support's label cut when it was set: each cut is looked up
// among the entries found before it. "perItemScaling" is the large model's
// cost per support against the small one's (goal at most 1.5: the report
// grows with the model, not with its square, which gave 6.9).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_helpers.h"
#include "store/model_state.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "tarvexpipedb/pipe_row.h"
#include "tarvexpipedb/tarvex_pipe_db.h"

namespace {

using namespace TarvexPipeDb;
constexpr int kSupportsPerRow = 3;

// A new model of `rows` rows in `db`, each row with its supports.
void BuildModel(CTarvexPipeDb& db, int rows) {
  tarvex::ResetState();
  db.NewFile();
  CObjectInventory& objects = *db.GetAllPipeObjects();
  int32_t item = 0;
  for (int32_t id = 1; id <= rows; ++id) {
    auto* row = static_cast<CPipeRow*>(objects.CreateNewObject(PipeRow, id, NoSubType));
    row->SetKind(id == 1 ? "From" : "To");
    row->SetCoord1("1");
    for (int slot = 1; slot <= kSupportsPerRow; ++slot) {
      // Made directly: CreateNewObject would copy the latest support.
      auto support = std::make_unique<CPipeSupport>();
      support->SetId(++item);
      support->SetKind(CPipeSupport::Rigid);
      support->SetLabel(("SUPPORT-LABEL-" + std::to_string(item)).c_str());  // more than 15 characters
      row->SetExtraDataId(slot, item);
      if (objects.AddObject(support.get())) support.release();
    }
  }
}

double LossesSeconds(CTarvexPipeDb& db, size_t& found) {
  return tarvex::bench::Seconds([&] {
    found = db.FindSaveLosses().size();
    return found > 0;
  });
}

void BM_FindSaveLosses(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  CTarvexPipeDb db;
  BuildModel(db, rows);
  size_t found = 0;
  for (auto _ : state) benchmark::DoNotOptimize(found = db.FindSaveLosses().size());
  state.counters["rows"] = rows;
  state.counters["losses"] = static_cast<double>(found);
  db.Exit();
}
BENCHMARK(BM_FindSaveLosses)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond);

void BM_FindSaveLossesScaling(benchmark::State& state) {
  constexpr int kLarge = 9999, kSmall = 1000;
  CTarvexPipeDb small, large;
  std::vector<double> perItemScaling;
  for (auto _ : state) {
    size_t smallFound = 0, largeFound = 0;
    BuildModel(small, kSmall);
    const double smallSeconds = LossesSeconds(small, smallFound);
    BuildModel(large, kLarge);
    const double largeSeconds = LossesSeconds(large, largeFound);
    if (smallSeconds <= 0 || largeSeconds <= 0) state.SkipWithError("no losses found");
    perItemScaling.push_back((largeSeconds / kLarge) / (smallSeconds / kSmall));
    state.SetIterationTime(largeSeconds);
  }
  state.counters["perItemScaling"] = tarvex::bench::Median(perItemScaling);
  small.Exit();
  large.Exit();
}
BENCHMARK(BM_FindSaveLossesScaling)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
