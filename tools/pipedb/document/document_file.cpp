#include "document/document_file.h"

#include <system_error>

#include "common/failures.h"
#include "common/whole_files.h"
#include "document/model_document.h"

namespace pipedb {

namespace fs = std::filesystem;

DocumentJson ReadDocumentFile(const fs::path& path) {
  const std::string text = ReadWholeFile(path, kMaxDocumentSize);
  try {
    return ParseDocument(text);
  } catch (const DocumentError& e) {
    throw CommandFailure(path.string() + ": " + e.what());
  }
}

void RefuseToReplaceDocument(const fs::path& path, bool force) {
  std::error_code error;
  if (!fs::is_directory(path.parent_path(), error))
    throw CommandFailure("no such folder: " + path.parent_path().string());
  if (!force && fs::exists(path, error)) throw CommandFailure(path.string() + " exists; --force replaces it");
}

}  // namespace pipedb
