#pragma once
// The file services the model code needs, on std::filesystem. Every one
// answers true on success and never throws.
#include <filesystem>
#include <string>

namespace tarvex {

// Copies from (a regular file) over to, replacing what is there: through a
// new file made exclusively beside it, renamed over it, so that a link
// planted at to is replaced, never written through.
bool CopyFileOverwriting(const std::filesystem::path& from, const std::filesystem::path& to);
// Copies from (a regular file) to to only when nothing is there yet, not
// even a link.
bool CopyFileIfAbsent(const std::filesystem::path& from, const std::filesystem::path& to);
bool DeleteFile(const std::filesystem::path& path);
// The "attributes normal" of the original platform: the owner may write it.
bool MakeUserWritable(const std::filesystem::path& path);
// True when the folder is there afterwards, made now or before.
bool CreateFolder(const std::filesystem::path& path);
// Empty when the current directory cannot be told.
std::string GetCurrentFolder();
bool SetCurrentFolder(const std::filesystem::path& path);
// True for an existing entry that is not a folder.
bool FileExists(const std::filesystem::path& path);

}  // namespace tarvex
