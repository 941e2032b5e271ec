// Saving and opening a model whose user tables are full: N spectra of 100
// rows and N time-history functions of 100 points, with the functions in the
// model database. The writer opens the database once per save, not once per
// function, and every lookup answers from the name index, so the cost per
// table must stay level from 10 to 100 tables (items_per_second).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "../tests/support/temp_folder.h"
#include "store/model_state.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_user_tables.h"
#include "tarvexpipedb/tarvex_pipe_db.h"

namespace {
namespace fs = std::filesystem;

void FillModel(CObjectInventory& inventory, int tables) {
  for (int id = 1; id <= tables; ++id) {
    auto* spectrum = new CPipeSpectrumUser();
    spectrum->SetId(id);
    spectrum->SetLabel(("S" + std::to_string(id)).c_str());
    auto* history = new CPipeHistoryUser();
    history->SetId(id);
    history->SetLabel(("H" + std::to_string(id)).c_str());
    for (int k = 0; k < CPipeSpectrumUser::kMaxRows; ++k) {
      spectrum->SetFirstColumn(k, 0.01f * static_cast<float>(k + 1));
      spectrum->SetSecondColumn(k, 1.0f + static_cast<float>(k % 7));
      history->SetTime(k, 0.05f * static_cast<float>(k + 1));
      history->SetValue(k, 0.123456791f * static_cast<float>(k));
    }
    inventory.AddObject(spectrum);
    inventory.AddObject(history);
  }
}

void BM_SaveAndOpenUserTables(benchmark::State& state) {
  const int tables = static_cast<int>(state.range(0));
  tarvex::testing::TempFolder folder;
  const fs::path path = folder / "tables.dbs";
  tarvex::ResetState();
  CTarvexPipeDb db;
  db.NewFile();
  FillModel(*db.GetAllPipeObjects(), tables);
  for (auto _ : state) {
    if (!db.SaveFile(path.c_str(), false) || !db.OpenFile(path.c_str())) state.SkipWithError("save or open failed");
    benchmark::DoNotOptimize(db.GetAllPipeObjects()->GetCountByType(TarvexPipeDb::PipeHistoryUser));
  }
  state.SetItemsProcessed(state.iterations() * tables * 2);
  db.Exit();
  tarvex::ResetState();
}
BENCHMARK(BM_SaveAndOpenUserTables)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
