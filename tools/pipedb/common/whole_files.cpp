#include "common/whole_files.h"

#include <cerrno>
#include <cstring>

#include "common/failures.h"
#include "platform/bounded_read.h"
#include "platform/new_files.h"

namespace pipedb {

std::string ReadWholeFile(const std::filesystem::path& path, size_t limit) {
  std::string bytes;
  tarvex::ReadProblem problem;
  if (tarvex::ReadBoundedFile(path, limit, bytes, problem)) return bytes;
  if (problem.notRegularFile || problem.error == EFBIG) throw CommandFailure(path.string() + " " + problem.text);
  throw CommandFailure("cannot read " + path.string() + ": " + std::strerror(problem.error));
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::string problem;
  if (!tarvex::ReplaceFileWithBytes(path, bytes, problem)) throw CommandFailure(problem);
}

}  // namespace pipedb
