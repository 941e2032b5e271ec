#include "objects/dump_file.h"

#include <system_error>

#include "platform/setting_lookup.h"

namespace tarvex {

std::filesystem::path DumpFilePath() {
  std::optional<std::string> named = LookupSetting("TARVEX_DUMP");
  if (named && !named->empty()) return *named;
  std::error_code error;
  std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) return {};
  return folder / "db.out";
}

}  // namespace tarvex
