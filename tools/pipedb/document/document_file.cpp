#include "document/document_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "common/failures.h"
#include "document/model_document.h"

namespace pipedb {

namespace fs = std::filesystem;

DocumentJson ReadDocumentFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CommandFailure("cannot read " + path.string() + ": " + std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return ParseDocument(text.str());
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

void WriteWholeFile(const fs::path& path, const std::string& text) {
  fs::path temporary = path;
  temporary += ".tmp-" + std::to_string(getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      throw CommandFailure("cannot write " + path.string());
    }
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw CommandFailure("cannot write " + path.string() + ": " + error.message());
  }
}

}  // namespace pipedb
