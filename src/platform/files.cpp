#include "platform/files.h"

#include <system_error>

namespace tarvex {

namespace fs = std::filesystem;

namespace {

bool Copy(const fs::path& from, const fs::path& to, fs::copy_options options) {
  std::error_code ec;
  return fs::copy_file(from, to, options, ec) && !ec;
}

}  // namespace

bool CopyFileOverwriting(const fs::path& from, const fs::path& to) {
  return Copy(from, to, fs::copy_options::overwrite_existing);
}

bool CopyFileIfAbsent(const fs::path& from, const fs::path& to) { return Copy(from, to, fs::copy_options::none); }

bool DeleteFile(const fs::path& path) {
  std::error_code ec;
  return fs::remove(path, ec) && !ec;
}

bool MakeUserWritable(const fs::path& path) {
  std::error_code ec;
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
  return !ec;
}

bool CreateFolder(const fs::path& path) {
  std::error_code ec;
  fs::create_directory(path, ec);
  return !ec && fs::is_directory(path, ec);
}

std::string GetCurrentFolder() {
  std::error_code ec;
  fs::path current = fs::current_path(ec);
  return ec ? std::string() : current.string();
}

bool SetCurrentFolder(const fs::path& path) {
  std::error_code ec;
  fs::current_path(path, ec);
  return !ec;
}

bool FileExists(const fs::path& path) {
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  return !ec && fs::exists(status) && !fs::is_directory(status);
}

}  // namespace tarvex
