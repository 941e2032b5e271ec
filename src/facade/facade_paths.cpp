#include "facade/facade_paths.h"

#include <filesystem>
#include <system_error>

namespace tarvex {

std::string ModelBasePathOf(const PathParts& parts) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path folder = fs::absolute(parts.folder.empty() ? fs::path(".") : fs::path(parts.folder), error);
  if (error) return parts.drive + parts.folder + parts.baseName;
  return (folder.lexically_normal() / parts.baseName).string();
}

}  // namespace tarvex
