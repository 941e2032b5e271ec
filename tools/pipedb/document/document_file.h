#pragma once
// Model documents as files: read whole, and written whole or not at all
// (a temporary file beside the target, renamed over it once complete).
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
// A text file written whole or not at all.
void WriteWholeFile(const std::filesystem::path& path, const std::string& text);

}  // namespace pipedb
