#pragma once
// The temporary files of a save: a save writes "<target>.tmp<pid>-<n>" beside
// the file it replaces and renames it over the target once every byte is on
// disk. A save that was killed leaves its temporary file behind; the next
// save of the same file removes it, and `pipedb check` reports it.
#include <filesystem>
#include <vector>

namespace tarvex {

// The name of the n-th temporary file of this process for `target`.
std::filesystem::path TemporaryFileName(const std::filesystem::path& target, unsigned serial);

// The temporary files beside `target` that saves of processes no longer
// running left behind (a save still running elsewhere keeps its own).
std::vector<std::filesystem::path> LeftoverTemporaryFiles(const std::filesystem::path& target);

// Removes them; false when one could not be removed.
bool RemoveLeftoverTemporaryFiles(const std::filesystem::path& target);

}  // namespace tarvex
