// The pictures of a model opened from bytes, as `pipedb plot` and
// `pipedb view` draw them: the save's geometry on a copy of the store, the
// scene placed on it, the SVG in every view with labels, and the scene's
// JSON with the rows table. A damaged model (degenerate bends, a no-value
// coordinate or diameter, items on rows that start runs) must draw without
// reading outside its data, and the scene must stay valid JSON.
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "fuzz_model_bytes.h"
#include "fuzz_state.h"
#include "geometry/resolved_geometry.h"
#include "plot/pipe_scene.h"
#include "plot/scene_json.h"
#include "plot/svg_picture.h"
#include "table/rows_table.h"
#include "tarvexpipedb/tarvex_pipe_db.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::WithoutSiblingLibraries();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzzing::ClaimsLittleBeyondItsBytes(data, size)) return 0;
  const fuzzing::FreshStateAfterInput freshState;
  fuzzing::AnswerYesAndNoInTurn();
  CTarvexPipeDb db;
  if (!db.OpenBytes(data, size, "model")) return 0;
  const CObjectInventory& inventory = *db.GetAllPipeObjects();
  const tarvex::ResolvedGeometry geometry = tarvex::ResolveGeometryOfCopy();
  const pipedb::PipeScene scene = pipedb::BuildPipeScene(geometry, inventory);
  size_t drawn = 0;
  for (pipedb::PlotView view : {pipedb::PlotView::Iso, pipedb::PlotView::Top, pipedb::PlotView::Front,
                                pipedb::PlotView::Side}) {
    pipedb::PictureOptions options;
    options.view = view;
    options.labels = true;
    drawn += pipedb::PipeSvg(scene, options).size();
  }
  const std::string json = pipedb::SceneJson(scene, pipedb::BuildRowsTable(inventory, geometry), "model.dbs");
  if (!nlohmann::json::accept(json) || drawn == 0) std::abort();
  return 0;
}
