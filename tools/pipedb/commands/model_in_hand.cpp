#include "commands/model_in_hand.h"

#include <system_error>

#include "commands/command.h"
#include "common/model_paths.h"
#include "common/model_units.h"
#include "common/private_copy.h"
#include "document/document_file.h"
#include "document/model_document.h"
#include "document/sizes_by_name.h"
#include "lib/library_view.h"
#include "warnings/save_loss_warnings.h"

namespace pipedb {

BuiltModel MakeModelOfDocument(const std::filesystem::path& file, const DocumentJson& document, ModelSession& session) {
  session.New();
  try {
    if (!HasSizesByName(document)) return BuildModel(document, session.Objects());
    const std::filesystem::path& library = session.PipeLibrary().file;
    if (library.empty())
      throw CommandFailure(file.string() + ": a definition gives its size by name, and no pipe library was found");
    DocumentJson resolved = document;
    ResolveSizesByName(resolved, *OpenLibraryToInspect(library), InputUnitsOf(session.Inventory()).System());
    return BuildModel(resolved, session.Objects());
  } catch (const DocumentError& e) {
    throw CommandFailure(file.string() + ": " + e.what());
  }
}

ModelInHand::ModelInHand(const std::string& given, const OpenOptions& options, DocumentModel documentModel)
    : session_(options) {
  if (!IsDocumentName(given)) {
    file_ = ExistingModelFile(given);
    copy_.emplace(file_);
    session_.Open(copy_->Model(), copy_->Original());
    return;
  }
  file_ = AbsolutePath(given);
  BuiltModel built = MakeModelOfDocument(file_, ReadDocumentFile(file_), session_);
  TellDocumentLosses(file_.string(), built, session_.SaveLosses(), Refusals::kWarn);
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
