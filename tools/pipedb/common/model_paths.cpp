#include "common/model_paths.h"

#include <cerrno>
#include <system_error>

#include "common/failures.h"
#include "platform/paths.h"

namespace pipedb {

namespace {
constexpr Companion kCompanions[] = {
    kKeyedDatabase, {".units", false, false, false}, {".asd", false, true, true}, {".mod", true, true, true}};
}  // namespace

std::span<const Companion> ModelCompanions() { return kCompanions; }

fs::path AbsolutePath(const std::string& given) {
  std::error_code error;
  fs::path absolute = fs::absolute(fs::path(given), error);
  if (error) throw CommandFailure("cannot make " + given + " an absolute path: " + error.message());
  return absolute.lexically_normal();
}

std::optional<fs::path> FindCompanion(const fs::path& base, const Companion& companion) {
  fs::path path = CompanionPath(base, companion);
  std::error_code error;
  std::optional<fs::path> found;
  if (fs::exists(path, error))
    found = path;
  else if (companion.matchesIgnoringCase)
    found = tarvex::FindFileIgnoringCase(path);
  if (!found || fs::is_directory(*found, error) != companion.isFolder) return std::nullopt;
  return found;
}

fs::path ExistingModelFile(const std::string& given) {
  fs::path absolute = AbsolutePath(given);
  std::optional<fs::path> found = tarvex::FindFileIgnoringCase(absolute);
  std::error_code error;
  fs::file_status status = fs::status(found ? *found : absolute, error);
  if (error && error != std::errc::no_such_file_or_directory)
    throw SystemFailure("cannot read " + given + ": " + error.message(), error.value());
  if (!found || !fs::exists(status)) throw SystemFailure("no such model file: " + given, ENOENT);
  if (fs::is_directory(status)) throw SystemFailure(given + " is a directory, not a model file", EISDIR);
  if (!fs::is_regular_file(status))
    throw CommandFailure(given + " is not a regular file (a device, pipe or socket), not a model file");
  return *found;
}

fs::path ModelBase(const fs::path& model) { return fs::path(model).replace_extension(); }

fs::path CompanionPath(const fs::path& base, const Companion& companion) {
  fs::path path = base;
  path += companion.suffix;
  return path;
}

}  // namespace pipedb
