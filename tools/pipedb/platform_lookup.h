#pragma once
// Stand-in for the library's case-insensitive lookup until the tool can use it.
#include <filesystem>
#include <optional>

namespace pipedb {
std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& path);
}
