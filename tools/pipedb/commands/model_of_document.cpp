#include "commands/model_of_document.h"

#include "common/failures.h"
#include "document/document_file.h"
#include "document/model_document.h"

namespace pipedb {

void MakeModelOfDocument(const std::filesystem::path& file, ModelSession& session, Refusals refusals) {
  const DocumentJson document = ReadDocumentFile(file);
  session.New();
  BuiltModel built;
  try {
    built = BuildModel(document, session.Objects());
  } catch (const DocumentError& e) {
    throw CommandFailure(file.string() + ": " + e.what());
  }
  TellDocumentLosses(file.string(), built, session.SaveLosses(), refusals);
}

}  // namespace pipedb
