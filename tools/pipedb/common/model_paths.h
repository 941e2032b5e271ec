#pragma once
// The files of a model as the library looks for them: the model file and
// its companions beside it, each by its exact name or, when that is
// missing, by a name that matches ignoring case.
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "store/model_file_layout.h"

namespace pipedb {

namespace fs = std::filesystem;

// A file or folder beside the model, named by the model's base name and a suffix.
struct Companion {
  const char* suffix;
  bool isFolder;
  bool matchesIgnoringCase;  // as the library looks for it when the exact name is missing
  bool carriedBySave;        // a save under a new name takes it along
};

// The keyed model database, the custom-units file, and the older format's
// ".asd" file and ".mod" folder.
std::span<const Companion> ModelCompanions();
inline constexpr Companion kKeyedDatabase{".tdb", false, false, true};

// The path made absolute (opening a model changes the current directory).
fs::path AbsolutePath(const std::string& given);
// The companion of the model base as the library finds it; nothing when
// there is none.
std::optional<fs::path> FindCompanion(const fs::path& base, const Companion& companion);
// The model file that `given` names, absolute; CommandFailure when missing.
fs::path ExistingModelFile(const std::string& given);
// Folder and base name of a model file, without extension: "/m/PIPE.dbs" gives "/m/PIPE".
fs::path ModelBase(const fs::path& model);
// The companion's name beside the model base.
fs::path CompanionPath(const fs::path& base, const Companion& companion);

}  // namespace pipedb
