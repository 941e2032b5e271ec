#include "store/older_model_files.h"

#include <filesystem>

#include "platform/files.h"
#include "platform/paths.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDatabaseFiles[] = {"MODEL.DBF", "MODEL.FPT", "MODEL.CDX"};

// The file as it exists, in whatever case its name has on disk; the name
// itself when there is none.
fs::path AsOnDisk(const fs::path& path) {
  std::error_code error;
  if (fs::exists(path, error)) return path;
  if (auto found = FindFileIgnoringCase(path)) return *found;
  return path;
}

// A copy onto the very same file would truncate it: that one is already
// where it belongs.
bool CopyCompanion(const fs::path& from, const fs::path& to) {
  std::error_code error;
  if (fs::equivalent(from, to, error)) return true;
  return CopyFileOverwriting(from, to);
}

fs::path WithSuffix(fs::path base, const char* suffix) { return base += suffix; }

fs::path WithoutExtension(const std::string& path) {
  PathParts parts = SplitPath(path);
  parts.extension.clear();
  return JoinPath(parts);
}

}  // namespace

bool CopyOlderModelFiles(const std::string& sourcePath, const std::string& targetPath) {
  if (sourcePath.empty() || targetPath.empty()) return false;
  fs::path source = WithoutExtension(sourcePath);
  fs::path target = WithoutExtension(targetPath);
  fs::path sourceFolder = AsOnDisk(WithSuffix(source, ".mod"));
  fs::path targetFolder = AsOnDisk(WithSuffix(target, ".mod"));

  fs::path targetAsd = AsOnDisk(WithSuffix(target, ".asd"));
  std::error_code error;
  if (!fs::exists(targetAsd, error)) {
    if (!CopyCompanion(AsOnDisk(WithSuffix(source, ".asd")), targetAsd) || !CreateFolder(targetFolder)) return false;
  }
  // Source and target are the same model when their folders are one: each
  // copy is then already in place, and a missing file is no failure.
  bool sameModel = fs::equivalent(sourceFolder, targetFolder, error);
  bool copied = false;
  for (const char* name : kDatabaseFiles) {
    copied = CopyCompanion(AsOnDisk(sourceFolder / name), AsOnDisk(targetFolder / name));
    if (!copied && !sameModel) return false;
  }
  return copied || sameModel;
}

}  // namespace tarvex
