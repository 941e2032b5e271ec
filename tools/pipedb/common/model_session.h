#pragma once
// One model in the library, driven through its public API as any host
// drives it: the configuration file named only when the user gave one, the
// unreadable-data question answered from --open-anyway, and every path made
// absolute before the library sees it.
#include <filesystem>
#include <string>
#include <vector>

#include "store/save_on_disk.h"
#include "tarvexpipedb/tarvexpipedb.h"

namespace pipedb {

// How a model is opened through the library.
struct OpenOptions {
  std::string cnf;          // configuration file; none is read when empty
  bool openAnyway = false;  // take a file that cannot be read completely
  std::string lib;          // pipe library file; the shipped one when empty
};

// The pipe library that the library reads for a model's save (reducer
// weights from a material's library type) and queries.
struct PipeLibraryChoice {
  std::filesystem::path file;  // empty: none
  std::string from;            // "DUCTORA_LIB", "--lib", "shipped"; empty with no file
};

class ModelSession {
 public:
  explicit ModelSession(const OpenOptions& options);
  ~ModelSession();
  ModelSession(const ModelSession&) = delete;
  ModelSession& operator=(const ModelSession&) = delete;

  // Opens the model file (an absolute path); CommandFailure, naming the file
  // as `shownAs` (the model itself when empty), when it cannot be read
  // completely and --open-anyway was not given.
  void Open(const std::filesystem::path& model, const std::filesystem::path& shownAs = {});
  void New();
  // Saves the model at `model` (an absolute path ending in ".dbs" in any
  // case), replacing the save `expected` that the command found there (none:
  // no file); when another program saved it since, only `replace` (--force)
  // saves over it (else Refusal). CommandFailure with the library's or the
  // system's reason when it is not saved.
  void Save(const std::filesystem::path& model, const tarvex::SaveOnDisk& expected = {}, bool replace = false);
  // What saving the model in hand would not keep (FindSaveLosses).
  std::vector<TarvexPipeDb::SaveLoss> SaveLosses() const { return db_.FindSaveLosses(); }
  // The library the session's model uses: the file the setting
  // "DUCTORA_LIB" names when it can be opened (the library's own rule),
  // else --lib, else the one shipped with pipedb.
  const PipeLibraryChoice& PipeLibrary() const { return library_; }
  const CObjectInventory& Inventory();
  CObjectInventory& Objects();
  // The facade itself: a copy of it keeps the session's objects alive after
  // the session ends, and a copy assigned to it brings other objects in to
  // be saved on the model the session opened.
  CTarvexPipeDb& Facade() { return db_; }

 private:
  static bool AnswerOpenAnyway(const char* caption, const char* message, void* context);

  CTarvexPipeDb db_;
  bool openAnyway_;
  bool replace_ = false;  // the answer to a save over another program's
  std::string question_;  // the last question the library asked
  std::filesystem::path startFolder_;
  PipeLibraryChoice library_;
};

}  // namespace pipedb
