#include "common/private_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "common/failures.h"
#include "common/model_paths.h"
#include "platform/bounded_read.h"
#include "store/model_lock.h"

namespace pipedb {
namespace {


void Copy(const fs::path& from, const fs::path& to) {
  std::error_code error;
  auto options = fs::copy_options::overwrite_existing | fs::copy_options::recursive;
  if (fs::is_directory(from, error)) {
    fs::create_directories(to, error);
    if (!error) fs::copy(from, to, options, error);
  } else {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  }
  if (error) throw CommandFailure("cannot copy " + from.string() + " to " + to.string() + ": " + error.message());
}

// The model file, as far as a reader reads it: a file larger than any model
// file keeps one byte more than that, so that its copy is larger too.
void CopyModelFile(const fs::path& from, const fs::path& to) {
  tarvex::ReadProblem problem;
  const int fd = tarvex::OpenRegularFile(from, O_RDONLY, problem);
  if (fd < 0) throw CommandFailure(from.string() + " " + problem.text);
  std::string bytes;
  bool longer = false;
  const bool read = tarvex::ReadAtMost(fd, tarvex::kLongestModelFile + 1, bytes, longer);
  close(fd);
  if (!read) throw CommandFailure("cannot read " + from.string() + ": " + std::strerror(errno));
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw CommandFailure("cannot copy " + from.string() + " to " + to.string());
}

// The folders of the private copies alive, with the folder of the model
// each was copied from.
std::vector<std::pair<std::string, std::string>>& CopyFolders() {
  static std::vector<std::pair<std::string, std::string>> folders;
  return folders;
}

}  // namespace

fs::path MakeTemporaryFolder() {
  std::error_code error;
  fs::path temporary = fs::temp_directory_path(error);
  if (!error) temporary = fs::absolute(temporary, error);
  if (error) throw CommandFailure("no temporary folder: " + error.message());
  fs::path pattern = temporary / "pipedb-XXXXXX";
  std::string name = pattern.string();
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) throw CommandFailure("cannot create a temporary folder in " + pattern.parent_path().string());
  return fs::path(buffer.data());
}

std::string AsTheUserNamesIt(std::string text) {
  for (const auto& [copy, original] : CopyFolders())
    for (size_t at; (at = text.find(copy)) != std::string::npos;) text.replace(at, copy.size(), original);
  return text;
}

void CopyCompanions(const fs::path& fromBase, const fs::path& toBase, Companions which) {
  for (const Companion& companion : ModelCompanions()) {
    if (which == Companions::NotCarriedBySave && companion.carriedBySave) continue;
    if (std::optional<fs::path> found = FindCompanion(fromBase, companion))
      Copy(*found, CompanionPath(toBase, companion));
  }
}

PrivateCopy::PrivateCopy(const fs::path& model) : original_(model), folder_(MakeTemporaryFolder()) {
  try {
    // Under the model's shared lock no save comes between the files: the
    // copy is of one save.
    std::string problem;
    const std::optional<tarvex::FileLock> lock = tarvex::LockModelFiles(model, tarvex::FileLock::Kind::kShared, problem);
    if (!lock) throw CommandFailure("cannot read " + model.string() + ": " + problem);
    fs::path base = folder_ / model.stem();
    model_ = fs::path(base) += tarvex::kModelFileExtension;
    CopyModelFile(model, model_);
    CopyCompanions(ModelBase(model), base, Companions::All);
    // The journal of a commit that a killed save left goes along, so that
    // the copy's open rolls it back as an open of the model would.
    const std::optional<fs::path> database = FindCompanion(ModelBase(model), kKeyedDatabase);
    const fs::path journal = database ? fs::path(database->string() + "-journal") : fs::path();
    std::error_code error;
    if (database && fs::is_regular_file(fs::symlink_status(journal, error)))
      Copy(journal, CompanionPath(base, kKeyedDatabase).string() + "-journal");
    CopyFolders().emplace_back(folder_.string(), model.parent_path().string());
  } catch (...) {
    std::error_code error;
    fs::remove_all(folder_, error);
    throw;
  }
}

PrivateCopy::~PrivateCopy() {
  std::erase_if(CopyFolders(), [this](const auto& entry) { return entry.first == folder_.string(); });
  std::error_code error;
  fs::remove_all(folder_, error);
}

}  // namespace pipedb
