#pragma once
// Model documents as files: read whole (common/whole_files.h), and written
// whole or not at all.
#include <filesystem>
#include <string>

#include "document/document_json.h"

namespace pipedb {

// The document in the file; CommandFailure naming the file when it cannot
// be read or is no JSON.
DocumentJson ReadDocumentFile(const std::filesystem::path& path);
// CommandFailure when the file exists and `force` is not set, or when its
// folder does not exist.
void RefuseToReplaceDocument(const std::filesystem::path& path, bool force);
}  // namespace pipedb
