#pragma once
// Paths as the model code thinks of them: drive, folder, base name and
// extension. On Linux the drive is always empty and the separator is '/'.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace tarvex {

// The original platform's limit of a whole path. The model paths take any
// length; only paths handed out in a caller's fixed buffer (FindCnfFile,
// CopyFileToUserDataTarvexDir) are held to it: longer ones are refused,
// never cut.
inline constexpr std::size_t kMaxPathLength = 259;

struct PathParts {
  std::string drive;      // always empty here
  std::string folder;     // empty, or ending with '/'
  std::string baseName;   // the last component up to its last '.'
  std::string extension;  // empty, or starting with '.'
};

// "/a/b/PIPE.dbs" gives folder "/a/b/", base name "PIPE", extension ".dbs".
// Only the last component can carry an extension; a name that starts with
// its only dot (".mod") is all extension, as the original splitter had it.
PathParts SplitPath(const std::string& path);
// The inverse: adds the '/' after the folder and the '.' before the
// extension when they are missing.
std::string JoinPath(const PathParts& parts);

bool IsPathTooLong(const std::string& path);

// The path itself when it exists; otherwise the same path with each missing
// component replaced by the entry of its folder whose name matches ASCII
// case-insensitively, so that "pipe.dbs" finds "PIPE.DBS" and "x.mod/model.dbf"
// finds "X.MOD/MODEL.DBF". Nothing when some component has no match.
std::optional<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& path);

}  // namespace tarvex
