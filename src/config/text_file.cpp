#include "config/text_file.h"

#include <cerrno>

#include "platform/bounded_read.h"
#include "platform/notices.h"

namespace tarvex {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path, const std::string& what) {
  std::string text;
  ReadProblem problem;
  if (ReadBoundedFile(path, kMaxTextFileSize, text, problem)) return text;
  if (problem.error != ENOENT) TellOnce(what + " " + path.string() + " " + problem.text + "; it is not read");
  return std::nullopt;
}

}  // namespace tarvex
