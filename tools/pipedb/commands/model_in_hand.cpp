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
#include "warnings/definition_extras.h"
#include "warnings/label_warnings.h"
#include "warnings/table_warnings.h"

namespace pipedb {

void MakeModelOfDocument(const std::filesystem::path& file, const DumpJson& document, ModelSession& session) {
  session.New();
  DumpJson unused;
  try {
    if (HasSizesByName(document)) {
      // Sections by name come from the library shipped with pipedb.
      DumpJson resolved = document;
      ResolveSizesByName(resolved, *OpenLibraryToInspect(ShippedLibraryFile()),
                         InputUnitsOf(session.Inventory()).System());
      unused = BuildModel(resolved, session.Objects());
    } else {
      unused = BuildModel(document, session.Objects());
    }
  } catch (const DocumentError& e) {
    throw CommandFailure(file.string() + ": " + e.what());
  }
  ReportWarnings(unused);
  ReportWarnings(LabelWarnings(session.Inventory()));
  ReportWarnings(DroppedDefinitionExtras(session.Inventory()));
  ReportWarnings(UserTableWarnings(session.Inventory()));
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
  MakeModelOfDocument(file_, ReadDocumentFile(file_), session_);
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
