// Opening and saving generated models of 1,000 and 9,999 rows through the
// facade, against plain reading and writing of the same file's bytes. Each
// run of rows shares a definition and a material; every tenth row is a bend.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "store/model_state.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_row.h"
#include "tarvexpipedb/tarvex_pipe_db.h"

namespace {
namespace fs = std::filesystem;

constexpr int kRunLength = 50;  // rows that share one definition and material
constexpr int kBendEvery = 10;

fs::path Folder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "tarvex-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return fs::path(pattern);
  }();
  return folder;
}

template <class Object>
Object* Add(CObjectInventory& inventory, int id, const std::string& label) {
  auto* object = new Object();
  object->SetId(id);
  object->SetLabel(label.c_str());
  inventory.AddObject(object);
  return object;
}

// The model of `rows` rows, written once per size.
fs::path ModelFile(int rows) {
  fs::path path = Folder() / ("rows" + std::to_string(rows) + ".dbs");
  if (fs::exists(path)) return path;
  tarvex::ResetState();
  CTarvexPipeDb db;
  db.NewFile();
  CObjectInventory& inventory = *db.GetAllPipeObjects();
  for (int run = 1; run <= (rows + kRunLength - 1) / kRunLength; ++run) {
    CPipeDef* definition = Add<CPipeDef>(inventory, run, std::to_string(run));
    definition->SetIsNamedSize(0);
    definition->SetNominalSize(static_cast<float>(run % 24 + 1));
    definition->SetSchedule("40");
    for (int k = 0; k < CPipeDef::kDefValueCount; ++k) definition->SetDefValue(k, 0.1f * (run + k));
    CPipeMaterial* material = Add<CPipeMaterial>(inventory, run, "M" + std::to_string(run % 100));
    material->SetDensity(0.283f);
    for (int k = 0; k < CPipeMaterial::kTableSize; ++k) material->SetTableA(k, 70.0f + 100 * k);
  }
  for (int id = 1; id <= rows; ++id) {
    CPipeRow* row = Add<CPipeRow>(inventory, id, "N" + std::to_string(id));
    row->SetKind(id == 1 ? "From" : "To");
    row->SetCoord1(std::to_string(id % 7).c_str());
    row->SetCoord2("0");
    row->SetCoord3(std::to_string(id % 5).c_str());
    int run = (id - 1) / kRunLength + 1;
    row->SetDefId(run);
    row->SetMaterialId(run);
    if (id % kBendEvery == 0) {
      Add<CPipeCenter>(inventory, id, "Long");
      row->SetCenterId(id);
    }
  }
  if (!db.SaveFile(path.c_str(), false)) std::abort();
  db.Exit();
  return path;
}

void BM_OpenAndSave(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const fs::path model = ModelFile(rows);
  const fs::path copy = Folder() / ("saved" + std::to_string(rows) + ".dbs");
  for (auto _ : state) {
    tarvex::ResetState();
    CTarvexPipeDb db;
    if (!db.OpenFile(model.c_str()) || !db.SaveFile(copy.c_str(), false)) state.SkipWithError("open or save failed");
    db.Exit();
  }
  state.SetItemsProcessed(state.iterations() * rows);
  state.counters["rows"] = rows;
}
BENCHMARK(BM_OpenAndSave)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond);

// The floor: the same file's bytes read and written, nothing translated.
void BM_ReadAndWriteBytes(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const fs::path model = ModelFile(rows);
  const fs::path copy = Folder() / ("bytes" + std::to_string(rows) + ".dbs");
  for (auto _ : state) {
    std::ifstream in(model, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetItemsProcessed(state.iterations() * rows);
  state.counters["bytes"] = static_cast<double>(fs::file_size(model));
}
BENCHMARK(BM_ReadAndWriteBytes)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond);

}  // namespace
