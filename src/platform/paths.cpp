#include "platform/paths.h"

#include "text/ascii.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace tarvex {

namespace {

bool Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

// The entry of folder whose name matches name ignoring case; the smallest
// such name when several do, so the answer does not depend on listing order.
std::optional<std::filesystem::path> FindEntryIgnoringCase(const std::filesystem::path& folder,
                                                           const std::string& name) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder.empty() ? std::filesystem::path(".") : folder, ec);
  if (ec) return std::nullopt;
  std::optional<std::string> best;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (EqualIgnoringAsciiCase(entry, name) && (!best || entry < *best)) best = entry;
  }
  if (ec || !best) return std::nullopt;
  return folder / *best;
}

}  // namespace

PathParts SplitPath(const std::string& path) {
  PathParts parts;
  std::size_t slash = path.rfind('/');
  std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  parts.folder = path.substr(0, nameStart);
  std::string name = path.substr(nameStart);
  std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) {
    parts.baseName = name;
  } else {
    parts.baseName = name.substr(0, dot);
    parts.extension = name.substr(dot);
  }
  return parts;
}

std::string JoinPath(const PathParts& parts) {
  std::string path = parts.drive + parts.folder;
  if (!parts.folder.empty() && parts.folder.back() != '/') path += '/';
  path += parts.baseName;
  if (!parts.extension.empty() && parts.extension.front() != '.') path += '.';
  path += parts.extension;
  return path;
}

bool IsPathTooLong(const std::string& path) { return path.size() > kMaxPathLength; }

std::optional<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& path) {
  if (path.empty()) return std::nullopt;
  if (Exists(path)) return path;
  std::filesystem::path found = path.root_path();
  for (const std::filesystem::path& component : path.relative_path()) {
    std::string name = component.string();
    if (name.empty()) continue;  // a trailing '/'
    std::filesystem::path exact = found / component;
    if (name == "." || name == ".." || Exists(exact)) {
      found = exact;
      continue;
    }
    std::optional<std::filesystem::path> match = FindEntryIgnoringCase(found, name);
    if (!match) return std::nullopt;
    found = *match;
  }
  return found;
}

}  // namespace tarvex
