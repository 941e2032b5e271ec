// Writes the seed models of the targets that read model files: small models
// made with the library, one for each part of the content (rows of every
// kind, user tables and dynamic settings, view settings, an edited load
// combination table) and one with all of it, saved and copied into every
// folder named on the command line.
//   fuzz_seed_writer fuzz/model_file/corpus fuzz/model_open/corpus
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "pipedb/user_tables_model.h"
#include "store/model_state.h"
#include "support/every_kind_model.h"
#include "tarvexpipedb/tarvexpipedb.h"

namespace {

namespace fs = std::filesystem;
namespace kinds = tarvex::testing;

struct Seed {
  const char* name;
  std::function<void(CObjectInventory&)> content;
  bool editCombinations = false;
};

// A new model with the seed's content, saved as `folder`/`name`.dbs; false
// when the library refused a step.
bool SaveSeed(const Seed& seed, const fs::path& folder) {
  tarvex::ResetState();
  CTarvexPipeDb db;
  if (!db.NewFile()) return false;
  seed.content(*db.GetAllPipeObjects());
  const fs::path path = folder / (std::string(seed.name) + ".dbs");
  if (!db.SaveFile(path.c_str(), false)) return false;
  if (seed.editCombinations && !(kinds::EditLoadCombinationTable(db) && db.SaveFile(path.c_str(), false)))
    return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER...\n", argv[0]);
    return 2;
  }
  const std::vector<Seed> seeds = {
      {"rows-of-every-kind", kinds::AddRowsOfEveryKind},
      {"user-tables-and-settings", pipedb::test::AddUserTablesAndSettings},
      {"view-settings", kinds::AddViewSettings},
      {"edited-combinations", kinds::AddRowsOfEveryKind, true},
      {"every-kind", kinds::AddContentOfEveryKind, true},
  };
  std::error_code error;
  const fs::path scratch = fs::temp_directory_path() / "tarvex-seeds";
  fs::remove_all(scratch, error);
  fs::create_directories(scratch);
  for (const Seed& seed : seeds) {
    if (!SaveSeed(seed, scratch)) {
      std::fprintf(stderr, "%s: the library refused the model %s\n", argv[0], seed.name);
      return 1;
    }
    // Only the model file: a keyed database beside a seed is no input.
    for (int k = 1; k < argc; ++k)
      fs::copy_file(scratch / (std::string(seed.name) + ".dbs"), fs::path(argv[k]) / (std::string(seed.name) + ".dbs"),
                    fs::copy_options::overwrite_existing);
  }
  fs::remove_all(scratch, error);
  return 0;
}
