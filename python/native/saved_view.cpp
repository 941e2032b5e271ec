#include "saved_view.h"

#include <system_error>

#include "check/model_check.h"
#include "common/model_paths.h"
#include "common/private_copy.h"
#include "document/document_json.h"
#include "document/model_document.h"
#include "geometry/resolved_geometry.h"
#include "library_call.h"
#include "lint/findings.h"
#include "model_failure.h"
#include "plot/pipe_scene.h"
#include "plot/svg_picture.h"
#include "table/rows_table.h"
#include "table/rows_table_output.h"

namespace tarvexpy {

namespace fs = std::filesystem;

SavedView::SavedView(NativeModel& model) : folder_(pipedb::MakeTemporaryFolder()), session_(model.Options()) {
  try {
    const fs::path name = model.Path().empty() ? fs::path("model.dbs") : fs::path(model.Path().stem()) += ".dbs";
    file_ = folder_ / name;
    session_.New();
    pipedb::BuildModel(pipedb::ModelDocument(model.Objects(), ""), session_.Objects());
    session_.Save(file_);
  } catch (...) {
    std::error_code error;
    fs::remove_all(folder_, error);
    throw;
  }
}

SavedView::~SavedView() {
  std::error_code error;
  fs::remove_all(folder_, error);
}

std::vector<PositionPoint> SavedPoints(NativeModel& model) {
  LibraryCall call;
  SavedView saved(model);
  std::vector<PositionPoint> points;
  for (const tarvex::ResolvedPosition& at : tarvex::ResolveGeometryOfCopy().positions)
    points.push_back({at.position, at.isPointRow ? std::optional<tarvex::Vec3>(at.point) : std::nullopt});
  return points;
}

std::string SavedPicture(NativeModel& model, const std::string& view, bool labels) {
  LibraryCall call;
  pipedb::PictureOptions options;
  std::optional<pipedb::PlotView> named = pipedb::PlotViewNamed(view);
  if (!named) throw ModelFailure(FailureKind::Other, "no such view: " + view + " (iso, top, front or side)");
  options.view = *named;
  options.labels = labels;
  SavedView saved(model);
  return pipedb::PipeSvg(pipedb::BuildPipeScene(tarvex::ResolveGeometryOfCopy(), saved.Objects()), options);
}

pipedb::DocumentJson SavedRowsTable(NativeModel& model) {
  LibraryCall call;
  SavedView saved(model);
  return pipedb::RowsTableJson(pipedb::RowsTableOfModelInHand(saved.Objects()))["rows"];
}

pipedb::DocumentJson SavedFindings(NativeModel& model) {
  LibraryCall call;
  SavedView saved(model);
  return pipedb::FindingsJson(pipedb::LintModelInHand(saved.Objects()));
}

pipedb::DocumentJson FileProblems(NativeModel& model) {
  LibraryCall call;
  if (!model.Path().empty()) return pipedb::ProblemsAsJson(pipedb::CheckModel(model.Path()));
  SavedView saved(model);
  return pipedb::ProblemsAsJson(pipedb::CheckModel(saved.File()));
}

pipedb::DocumentJson FileProblems(const std::string& path) {
  LibraryCall call;
  return pipedb::ProblemsAsJson(pipedb::CheckModel(pipedb::AbsolutePath(path)));
}

}  // namespace tarvexpy
