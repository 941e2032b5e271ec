#pragma once
// The data of one Model of the Python package. The library holds one model
// per process, but a script works with several: each Model keeps its own
// objects (a facade of its own, whose inventory no other model touches) and
// a private copy of the files it was opened from or last saved to (none
// before its first save). A save puts the process's record store, header
// blocks, names and configuration back as that copy gives them (opening
// it), brings the model's own objects in and saves them; the next call of
// any model starts again from its own data.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "common/model_session.h"
#include "common/private_copy.h"
#include "document/document_json.h"
#include "tarvexpipedb/tarvexpipedb.h"

namespace tarvexpy {

class NativeModel {
 public:
  // The model file at `path` (the user's files stay as they are: the open
  // reads a private copy). NotAModel, DamagedModel (unless `openAnyway`),
  // KeyedDatabase (unless `openAnyway`), SystemFailure when it cannot be read.
  static std::unique_ptr<NativeModel> Open(const std::string& path, const pipedb::OpenOptions& options);
  // A new model in the unit system `units` (1 English, 2 metric, 3 SI).
  static std::unique_ptr<NativeModel> New(int units, const pipedb::OpenOptions& options);
  // A new model made from the document; DocumentError at its first fault.
  static std::unique_ptr<NativeModel> FromDocument(const pipedb::DocumentJson& document,
                                                   const pipedb::OpenOptions& options);
  ~NativeModel();

  // Saves the model at `path` (absolute or relative, ending in ".dbs"): the
  // file it came from, or a new one; an existing other model only when
  // `replace` is set, its keyed database going with it, as `pipedb convert
  // --force` replaces it. Warns of what the save does not keep.
  void Save(const std::string& path, bool replace);
  // What the next save cannot keep, as the library reports it
  // (FindSaveLosses): [{"kind", "typeName", "id", "member", "message"}].
  nlohmann::json SaveLosses();
  // Lets go of the objects and the private copy; any later call fails.
  void Close();

  // The user's model file it was opened from or last saved to; empty for none.
  const std::filesystem::path& Path() const { return path_; }
  // Raised by every change of the objects, so that what is computed from
  // them (points, pictures) can be kept until they change.
  uint64_t Version() const { return version_; }
  void Changed() { ++version_; }

  // Puts the process's state back as the model's own file leaves it, for
  // what reads it besides a save: the case masks of the load combinations
  // that its document shows as stored.
  void LoadOwnState() const;

  // The model's own objects; ModelFailure Closed after Close.
  CObjectInventory& Objects();
  const pipedb::OpenOptions& Options() const { return options_; }

 private:
  explicit NativeModel(const pipedb::OpenOptions& options) : options_(options) {}
  // The process's state as the model's own file leaves it: its private copy
  // opened, or a new model.
  void LoadState(pipedb::ModelSession& session) const;

  pipedb::OpenOptions options_;
  CTarvexPipeDb db_;
  std::unique_ptr<pipedb::PrivateCopy> files_;
  std::filesystem::path path_;
  // The save number the model's file held when the model was opened from it
  // or last saved to it (-1: none): a save of that file that finds another
  // program's save there is refused unless it replaces it.
  int32_t openedSave_ = -1;
  uint64_t version_ = 0;
  bool closed_ = false;
};

}  // namespace tarvexpy
