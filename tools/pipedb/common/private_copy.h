#pragma once
// A model copied into a fresh temporary folder, so that opening it through
// the library (which stamps the file it opens) leaves the user's files as
// they are. The files are copied under the model's shared lock, so that
// they are of one save even while another program saves the model. The copy keeps the base name, which names the keyed database,
// the model-name field and the custom-units file, and takes along every
// companion that the library looks for beside the model.
#include <filesystem>
#include <string>

namespace pipedb {

class PrivateCopy {
 public:
  // Copies `model` as "<base>.dbs" (so a ".bak" file is opened as itself)
  // with its companions. Throws CommandFailure when a copy fails.
  explicit PrivateCopy(const std::filesystem::path& model);
  ~PrivateCopy();
  PrivateCopy(const PrivateCopy&) = delete;
  PrivateCopy& operator=(const PrivateCopy&) = delete;

  // The copy of the model file.
  const std::filesystem::path& Model() const { return model_; }
  // The model file it is a copy of.
  const std::filesystem::path& Original() const { return original_; }

 private:
  std::filesystem::path original_;
  std::filesystem::path folder_;
  std::filesystem::path model_;
};

// A new, empty folder of this user's in the system's temporary folder
// ("pipedb-XXXXXX"); CommandFailure when it cannot be made.
std::filesystem::path MakeTemporaryFolder();

// The text with the folder of every private copy alive replaced by the
// folder of the model it copies: what the library says of a copy's files
// is shown of the user's.
std::string AsTheUserNamesIt(std::string text);

enum class Companions { All, NotCarriedBySave };

// Copies the companions of the model at `fromBase` that exist, found as the
// library finds them, to the companion's own name beside `toBase` (bases
// are folder and base name without extension).
void CopyCompanions(const std::filesystem::path& fromBase, const std::filesystem::path& toBase, Companions which);

}  // namespace pipedb
