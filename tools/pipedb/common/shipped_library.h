#pragma once
// The pipe library shipped with pipedb, which the tool reads unless the user
// names another.
#include <filesystem>
#include <optional>

namespace pipedb {

// The library beside pipedb (the build folder), else the one installed with
// it (../share/tarvexpipedb); nothing when there is neither.
std::optional<std::filesystem::path> FindShippedLibraryFile();

}  // namespace pipedb
