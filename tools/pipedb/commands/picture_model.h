#pragma once
// How the picture commands (plot, view) open their model: from a private
// copy, so that the file stays as it is, with its coordinates and bends
// resolved as a save would resolve them, without saving.
#include <filesystem>
#include <string>

#include "common/model_session.h"
#include "common/private_copy.h"
#include "geometry/resolved_geometry.h"
#include "plot/pipe_scene.h"

namespace pipedb {

class PictureModel {
 public:
  // `model` as the user named it; CommandFailure when it is no model or
  // cannot be opened.
  PictureModel(const std::string& model, const OpenOptions& open);

  const std::filesystem::path& Path() const { return path_; }
  // The geometry a save would compute, and the scene drawn of it.
  const tarvex::ResolvedGeometry& Geometry() const { return geometry_; }
  const PipeScene& Scene() const { return scene_; }
  const CObjectInventory& Inventory() { return session_.Inventory(); }

 private:
  std::filesystem::path path_;
  PrivateCopy copy_;
  ModelSession session_;
  tarvex::ResolvedGeometry geometry_;
  PipeScene scene_;
};

}  // namespace pipedb
