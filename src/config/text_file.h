#pragma once
// The text files of settings and options (the settings file that
// "TARVEX_CFG" names, the configuration file), read as a trusted database
// reads outside files: a regular file only, never waited on, at most
// kMaxTextFileSize bytes.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace tarvex {

// More than any such file holds, far less than a runaway file would take.
inline constexpr size_t kMaxTextFileSize = 1 << 20;

// The file's text. Nothing when it cannot be read; unless it is simply not
// there, the person running the program is told why (platform/notices.h),
// `what` naming it ("the settings file").
std::optional<std::string> ReadTextFile(const std::filesystem::path& path, const std::string& what);

}  // namespace tarvex
