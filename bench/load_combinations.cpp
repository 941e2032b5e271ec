// SetupLoadCombos with the rebuild request on a saved model of N rows, each
// with a load case of its own (the worst case: every point restates its load
// case, so the analysis looks every one up in the worksheet) and every tenth
// with an anchor displacement. One iteration analyses the rows, builds the
// defaults and refreshes the object; as an open or a save runs it, it also
// opens the model database (which loads every key) and closes it again, and
// the second benchmark leaves that out by keeping the database open. Both
// show the cost per row (items_per_second) at 1,000 and 9,999 rows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "../tests/support/temp_folder.h"
#include "modeldb/model_database.h"
#include "store/model_state.h"
#include "tarvexpipedb/tarvexpipedb.h"

namespace {
using namespace TarvexPipeDb;

constexpr TarvexPipeTypes kNoSubtype = static_cast<TarvexPipeTypes>(0);

// Three characters of base 62: a label that the load record keeps whole.
std::string LoadLabel(int n) {
  static const char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::string label;
  for (int i = 0; i < 3; ++i, n /= 62) label += kDigits[n % 62];
  return label;
}

void RunSetups(benchmark::State& state, bool databaseOpen) {
  tarvex::testing::TempFolder folder;
  tarvex::ResetState();
  CTarvexPipeDb db;
  db.NewFile();
  CObjectInventory& objects = *db.GetAllPipeObjects();
  const int rows = static_cast<int>(state.range(0));
  for (int id = 1; id <= rows; ++id) {
    auto* row = dynamic_cast<CPipeRow*>(objects.CreateNewObject(PipeRow, id, kNoSubtype));
    row->SetKind(id == 1 ? "From" : "To");
    auto* load = dynamic_cast<CPipeLoad*>(objects.CreateNewObject(PipeLoad, id, kNoSubtype));
    load->SetLabel(LoadLabel(id).c_str());
    load->SetTemperature(0, 100.0f + static_cast<float>(id % 300));
    load->SetTemperature(1, 50.0f);
    load->SetPressure(0, 10.0f);
    row->SetLoadId(id);
    if (id % 10 == 0) {
      auto* anchor = dynamic_cast<CPipeAnchor*>(objects.CreateNewObject(PipeExtraData, 0, PipeAnchor));
      DisplacementTable table;
      for (auto& r : table) r.fill(std::nanf(""));
      table[0][1] = 0.5f;
      anchor->SetDisplacements(table);
      row->SetExtraDataId1(anchor->GetId());
    }
  }
  const std::string path = (folder.Path() / "combos.dbs").string();
  if (!db.SaveFile(path.c_str(), false)) state.SkipWithError("the model could not be saved");
  CLoadBuff buffer{};
  if (databaseOpen) tarvex::OpenModelDatabase();
  for (auto _ : state) {
    db.SetupLoadCombos(true);
    benchmark::DoNotOptimize(db.GetLoadBuff(&buffer));
  }
  if (buffer.caseCounts[3] != 2) state.SkipWithError("the displacement cases were not found");
  state.SetItemsProcessed(state.iterations() * rows);
  if (databaseOpen) tarvex::CloseModelDatabase();
  db.Exit();
  tarvex::ResetState();
}

void BM_SetupLoadCombosRebuild(benchmark::State& state) { RunSetups(state, false); }
BENCHMARK(BM_SetupLoadCombosRebuild)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond);

void BM_SetupLoadCombosRebuildDatabaseOpen(benchmark::State& state) { RunSetups(state, true); }
BENCHMARK(BM_SetupLoadCombosRebuildDatabaseOpen)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond);

}  // namespace
