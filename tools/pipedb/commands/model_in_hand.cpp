#include "commands/model_in_hand.h"

#include <system_error>

#include "commands/command.h"
#include "commands/model_of_document.h"
#include "common/model_paths.h"
#include "common/private_copy.h"
#include "document/document_file.h"
#include "document/model_document.h"
#include "warnings/save_loss_warnings.h"

namespace pipedb {

ModelInHand::ModelInHand(const std::string& given, const OpenOptions& options, DocumentModel documentModel)
    : session_(options) {
  if (!IsDocumentName(given)) {
    file_ = ExistingModelFile(given);
    copy_.emplace(file_);
    session_.Open(copy_->Model(), copy_->Original());
    return;
  }
  file_ = AbsolutePath(given);
  MakeModelOfDocument(file_, session_, Refusals::kWarn);
  documentFolder_.path = MakeTemporaryFolder();
  const std::filesystem::path model = documentFolder_.path / (file_.stem().string() + tarvex::kModelFileExtension);
  session_.Save(model);
  if (documentModel == DocumentModel::kReopened) session_.Open(model, file_);
}

ModelInHand::OwnFolder::~OwnFolder() {
  if (path.empty()) return;
  std::error_code error;
  std::filesystem::remove_all(path, error);
}

}  // namespace pipedb
