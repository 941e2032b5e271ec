#include "store/model_lock.h"

#include <system_error>

#include "platform/new_files.h"
#include "platform/paths.h"

namespace tarvex {

namespace fs = std::filesystem;

fs::path ResolveModelFile(fs::path target) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(target, error))) {
    if (auto found = FindFileIgnoringCase(target)) target = *found;
  }
  constexpr int kMaxLinks = 40;
  for (int k = 0; k < kMaxLinks && fs::is_symlink(fs::symlink_status(target, error)); ++k) {
    fs::path next = fs::read_symlink(target, error);
    if (error) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

std::optional<FileLock> LockModelFiles(const fs::path& modelFile, FileLock::Kind kind, std::string& problem) {
  const fs::path resolved = ResolveModelFile(modelFile);
  const std::optional<FileAttributes> model = AttributesOf(resolved);
  fs::path lockFile = resolved;
  lockFile.replace_extension(kModelLockExtension);
  std::optional<FileLock> lock = FileLock::Take(lockFile, kind, model ? model->mode : 0666, kModelLockWait, problem);
  // The lock file shares the model's mode and group: who may not read the
  // model may not hold its saves up either.
  if (lock && model && kind == FileLock::Kind::kExclusive && lock->Descriptor() >= 0)
    TakeAttributes(lock->Descriptor(), *model);
  return lock;
}

}  // namespace tarvex
