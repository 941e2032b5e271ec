#include "objects/dump_file.h"

#include <cstdlib>
#include <system_error>

namespace tarvex {

std::filesystem::path DumpFilePath() {
  const char* named = std::getenv("TARVEX_DUMP");
  if (named != nullptr && named[0] != '\0') return named;
  std::error_code error;
  std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) return {};
  return folder / "db.out";
}

}  // namespace tarvex
