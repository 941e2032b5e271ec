#include "commands/picture_model.h"

#include "common/model_paths.h"

namespace pipedb {

PictureModel::PictureModel(const std::string& model, const OpenOptions& open)
    : path_(ExistingModelFile(model)), copy_(path_), session_(open) {
  session_.Open(copy_.Model(), copy_.Original());
  geometry_ = tarvex::ResolveGeometryOfCopy();
  scene_ = BuildPipeScene(geometry_, session_.Inventory());
}

}  // namespace pipedb
