#include "commands/picture_model.h"

#include "common/model_paths.h"
#include "geometry/resolved_geometry.h"

namespace pipedb {

PictureModel::PictureModel(const std::string& model, const OpenOptions& open)
    : path_(ExistingModelFile(model)), copy_(path_), session_(open) {
  session_.Open(copy_.Model(), copy_.Original());
  scene_ = BuildPipeScene(tarvex::ResolveGeometryOfCopy(), session_.Inventory());
}

}  // namespace pipedb
