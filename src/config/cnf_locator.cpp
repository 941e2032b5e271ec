#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "config/settings_lookup.h"
#include "tarvexpipedb/config.h"

namespace fs = std::filesystem;

namespace tarvex {
namespace {

constexpr const char* kCnfFileName = "Ductora.cnf";
constexpr const char* kUserFolderName = ".tarvex";

std::optional<std::string> NonEmptyEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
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

fs::path HostProgramFolder() {
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : program.parent_path();
}

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// A path fits a caller's buffer when it has at most 259 characters; a longer
// one is refused rather than cut.
bool FitsPathBuffer(const std::string& path) { return path.size() < static_cast<std::size_t>(kTarvexPathBufferSize); }

std::string ExistingCnfFile(const fs::path& candidate) {
  std::string text = candidate.string();
  return FitsPathBuffer(text) && IsFile(candidate) ? text : std::string();
}

void SetPath(char* buffer, const std::string& path) {
  std::memcpy(buffer, path.c_str(), path.size() + 1);
}

}  // namespace
}  // namespace tarvex

void FindCnfFile(char* path) {
  using namespace tarvex;
  if (path == nullptr) return;
  std::error_code error;
  std::string found = ExistingCnfFile(fs::current_path(error) / kCnfFileName);
  if (found.empty()) {
    if (const char* definitions = GetConfigValue("TARVEXDEF"))
      found = ExistingCnfFile(fs::path(definitions).parent_path() / kCnfFileName);
  }
  const std::string programCnf = (HostProgramFolder() / kCnfFileName).string();
  if (found.empty()) found = ExistingCnfFile(programCnf);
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
  const std::string targetText = target.string();
  if (!FitsPathBuffer(targetText)) return;

  std::error_code error;
  if (*path != '\0') fs::copy_file(path, target, fs::copy_options::skip_existing, error);
  // Only an existing copy is handed out: when the folder is missing and the
  // copy failed, the caller keeps the file it found.
  if (!pointAtCopy || !IsFile(target)) return;
  if (*path != '\0') fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, error);
  SetPath(path, targetText);
}
