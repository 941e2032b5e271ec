#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "config/settings_lookup.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process_paths.h"
#include "tarvexpipedb/config.h"

namespace fs = std::filesystem;

namespace tarvex {
namespace {

constexpr const char* kCnfFileName = "Ductora.cnf";
constexpr const char* kUserFolderName = ".tarvex";
static_assert(kTarvexPathBufferSize == kMaxPathLength + 1);

std::optional<std::string> NonEmptyEnvironment(const char* name) {
  std::optional<std::string> value = GetEnvironmentVariable(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

// The per-user application-data folder. The product keeps its per-user files
// under "APPDATA"; on Linux that variable is normally absent, so we fall back
// to the XDG configuration folder: $XDG_CONFIG_HOME, otherwise $HOME/.config.
std::optional<fs::path> UserDataFolder() {
  if (auto appData = NonEmptyEnvironment("APPDATA")) return fs::path(*appData);
  if (auto xdg = NonEmptyEnvironment("XDG_CONFIG_HOME")) return fs::path(*xdg);
  if (auto home = NonEmptyEnvironment("HOME")) return fs::path(*home) / ".config";
  return std::nullopt;
}

// The configuration file at `candidate`, also under another casing of its
// name (a file copied from a case-blind system); empty when there is none or
// its path would not fit a caller's buffer.
std::string ExistingCnfFile(const fs::path& candidate) {
  std::optional<fs::path> found = FindFileIgnoringCase(candidate);
  if (!found || !FileExists(*found) || IsPathTooLong(found->string())) return {};
  return found->string();
}

void SetPath(char* buffer, const std::string& path) { std::memcpy(buffer, path.c_str(), path.size() + 1); }

}  // namespace
}  // namespace tarvex

void FindCnfFile(char* path) {
  using namespace tarvex;
  if (path == nullptr) return;
  std::string found = ExistingCnfFile(fs::path(GetCurrentFolder()) / kCnfFileName);
  if (found.empty()) {
    if (const char* definitions = GetConfigValue("TARVEXDEF"))
      found = ExistingCnfFile(fs::path(definitions).parent_path() / kCnfFileName);
  }
  // The program folder's file is only the source of the per-user copy, also
  // when the current directory is the program folder.
  const std::string programCnf = ExistingCnfFile(HostProgramPath().parent_path() / kCnfFileName);
  if (found.empty()) found = programCnf;
  const bool pointAtCopy = found.empty() || found == programCnf;
  SetPath(path, found);
  CopyFileToUserDataTarvexDir("Ductora", "cnf", path, pointAtCopy);
}

void CopyFileToUserDataTarvexDir(const char* name, const char* extension, char* path, bool pointAtCopy) {
  using namespace tarvex;
  if (name == nullptr || extension == nullptr || path == nullptr) return;
  std::optional<fs::path> folder = UserDataFolder();
  if (!folder) return;
  const fs::path target = *folder / kUserFolderName / (std::string(name) + "." + extension);
  if (IsPathTooLong(target.string())) return;

  if (*path != '\0') CopyFileIfAbsent(path, target);
  // Only an existing copy is handed out: when the folder is missing and the
  // copy failed, the caller keeps the file it found.
  if (!pointAtCopy || !FileExists(target)) return;
  if (*path != '\0') MakeUserWritable(target);
  SetPath(path, target.string());
}
