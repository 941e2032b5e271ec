#include "common/shipped_library.h"

#include <system_error>

#include "platform/process_paths.h"

namespace pipedb {

namespace fs = std::filesystem;

std::optional<fs::path> FindShippedLibraryFile() {
  constexpr const char* kShippedName = "pipe-library.lib";
  fs::path folder = tarvex::HostProgramPath().parent_path();
  for (const fs::path& candidate : {folder / kShippedName, folder / ".." / "share" / "tarvexpipedb" / kShippedName}) {
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) return candidate.lexically_normal();
  }
  return std::nullopt;
}

}  // namespace pipedb
