#pragma once
#include <filesystem>

namespace tarvex {

// The file that the inventory's diagnostic listing is appended to: the
// setting "TARVEX_DUMP" when it is set, else db.out in the system's
// temporary folder. Empty when neither can be found.
std::filesystem::path DumpFilePath();

}  // namespace tarvex
