// Making element data: n supports through the inventory's CreateNewObject,
// each of which counts the items of its kind and copies the most recent
// one; and a model document of n rows with three supports each read into a
// new model (pipedb's document reader) and asked what its save cannot keep
// (FindSaveLosses), as `pipedb convert DOC.json MODEL.dbs` does before it
// saves. Both report their complexity over n: the cost of an item must not
// grow with the items already made (the largest document, 9,999 rows with
// 29,997 supports, took 5.5 s when each item walked every item before it).
#include <benchmark/benchmark.h>

#include <string>

#include "document/model_document.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/tarvex_pipe_db.h"

namespace {
using namespace TarvexPipeDb;

void BM_CreateSupports(benchmark::State& state) {
  const auto items = static_cast<int>(state.range(0));
  for (auto _ : state) {
    CObjectInventory inventory;
    for (int i = 0; i < items; ++i) benchmark::DoNotOptimize(inventory.CreateNewObject(PipeExtraData, 0, PipeSupport));
  }
  state.SetItemsProcessed(state.iterations() * items);
  state.SetComplexityN(items);
}
BENCHMARK(BM_CreateSupports)->RangeMultiplier(4)->Range(512, 32768)->Complexity()->Unit(benchmark::kMillisecond);

// Rows 1 .. n on one run, each with a definition, a material and three rigid
// supports of its own.
std::string DocumentOfSupportedRows(int rows) {
  std::string text = R"({"formatVersion": 1, "objects": [)"
                     R"({"typeName": "PipeDef", "id": 1, "label": "6", "members": {"isNamedSize": 0, "nominalSize": 6,)"
                     R"( "defValues": [6.625, 0.28]}},)"
                     R"({"typeName": "PipeMaterial", "id": 1, "label": "CS", "members": {"density": 0.283}})";
  int item = 0;
  for (int row = 1; row <= rows; ++row) {
    text += R"(, {"typeName": "PipeRow", "id": )" + std::to_string(row) + R"(, "label": ")" + std::to_string(row) +
            R"(", "members": {"kind": ")" + (row == 1 ? "From" : "To") +
            R"(", "coord1": "1", "coord2": "0", "coord3": "0", "defId": 1, "materialId": 1)";
    for (int slot = 1; slot <= 3; ++slot)
      text += R"(, "extraDataId)" + std::to_string(slot) + R"(": )" + std::to_string(item + slot);
    text += "}}";
    for (int slot = 1; slot <= 3; ++slot)
      text += R"(, {"typeName": "PipeExtraData", "subTypeName": "PipeSupport", "id": )" + std::to_string(++item) +
              R"(, "members": {"kind": 1}})";
  }
  return text + "]}";
}

void BM_DocumentOfSupportedRows(benchmark::State& state) {
  const auto rows = static_cast<int>(state.range(0));
  const pipedb::DocumentJson document = pipedb::ParseDocument(DocumentOfSupportedRows(rows));
  for (auto _ : state) {
    CTarvexPipeDb db;
    db.NewFile();
    pipedb::BuildModel(document, *db.GetAllPipeObjects());
    benchmark::DoNotOptimize(db.FindSaveLosses());
    db.Exit();
  }
  state.SetItemsProcessed(state.iterations() * rows * 3);
  state.SetComplexityN(rows);
}
BENCHMARK(BM_DocumentOfSupportedRows)
    ->Arg(625)
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(9999)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
