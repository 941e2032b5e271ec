#include "document/document_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

namespace {

// The whole text into a new file (made exclusively, never through a link);
// the system's errno when that fails.
int WriteNewFile(const fs::path& file, const std::string& text) {
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int error = 0;
  for (size_t done = 0; done < text.size() && error == 0;) {
    const ssize_t written = write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno != EINTR) error = errno;
    if (written > 0) done += static_cast<size_t>(written);
  }
  if (close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

void WriteWholeFile(const fs::path& path, const std::string& text) {
  fs::path temporary = path;
  temporary += ".tmp-" + std::to_string(getpid());
  int error = WriteNewFile(temporary, text);
  if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error == 0) return;
  std::error_code ignored;
  fs::remove(temporary, ignored);
  throw SystemFailure("cannot write " + path.string() + ": " + std::strerror(error), error);
}

}  // namespace pipedb
