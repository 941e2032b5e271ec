#include "facade/facade_paths.h"

#include <filesystem>
#include <system_error>

#include "store/model_lock.h"

namespace tarvex {

std::string ModelBasePathOf(const PathParts& parts) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path folder = fs::absolute(parts.folder.empty() ? fs::path(".") : fs::path(parts.folder), error);
  if (error) return parts.drive + parts.folder + parts.baseName;
  return (folder.lexically_normal() / parts.baseName).string();
}

std::string ComparableModelPath(const std::string& modelFile) {
  namespace fs = std::filesystem;
  const fs::path resolved = ResolveModelFile(modelFile);
  std::error_code error;
  const fs::path absolute = fs::absolute(resolved, error);
  return (error ? resolved : absolute).lexically_normal().string();
}

}  // namespace tarvex
