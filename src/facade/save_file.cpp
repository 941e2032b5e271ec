// Writing the model in hand to its file. A save runs in these phases:
//
//   1. tidy the store: free list, unreachable records, packing
//      (RebuildFreeList, CollectUnreachableRecords, LameAttemptToPackModel)
//   2. take the new name: the companion files and the keyed database go
//      along to a new name (CopyOlderModelFiles, CopyModelDatabase)
//   3. objects to records, every family in its order (ExportObjects,
//      object_translation.cpp; the steps are translation/family_steps.h)
//   4. write the model file to a new file beside the old one and make it
//      durable (WriteModelFile, store/model_file_writer.cpp)
//   5. write the keyed data into a transaction of its database, under the
//      database's write lock (KeyedDataSave::Prepare, modeldb/model_database.cpp,
//      the step before the rename)
//   6. rename the new file over the old one: the one commit point
//   7. commit the keyed data (KeyedDataSave::Commit, the step after it)
//
// The previous model file stays untouched until the rename: every failure
// before it removes the new file and leaves both files as they were, and a
// failure of the commit after it puts the previous file back. What this
// file changes of the names is put back too (SaveChanges), and errno keeps
// the system's reason.
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "facade/facade_paths.h"
#include "modeldb/database_file.h"
#include "modeldb/model_database.h"
#include "modeldb/orbisto.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "store/byte_order.h"
#include "store/model_file.h"
#include "store/model_file_layout.h"
#include "store/model_state.h"
#include "store/older_model_files.h"
#include "store/record_store.h"
#include "store/store_counters.h"
#include "tarvexpipedb/tarvex_pipe_db.h"
#include "text/matching.h"
#include "translation/objects_before_save.h"

namespace {

namespace fs = std::filesystem;
namespace mh = tarvex::model_header;

constexpr int16_t kSavedFlag = 1;

// Every save starts the AuxiliaryBlock afresh but for word 0 and float 414,
// from the defaults as the configuration options left them (the Z-up view
// vectors of "Z_up", say).
void ResetAuxiliaryBlock() {
  tarvex::ModelState& state = tarvex::State();
  uint8_t* block = state.header.auxiliaryBlock.data();
  const int16_t word0 = tarvex::ReadWord(block + tarvex::auxiliary_block::kWord0);
  const float float414 = tarvex::ReadFloat(block + tarvex::auxiliary_block::kFloat414);
  state.header.auxiliaryBlock = state.defaults.auxiliaryBlock;
  tarvex::WriteWord(block + tarvex::auxiliary_block::kWord0, word0);
  tarvex::WriteFloat(block + tarvex::auxiliary_block::kFloat414, float414);
}

void SetSavedFlag() {
  uint8_t* flags = tarvex::State().header.modelHeader.data() + mh::kSaveFlags;
  tarvex::WriteWord(flags, static_cast<int16_t>(tarvex::ReadWord(flags) | kSavedFlag));
}

// The model database beside the model at a base path (no extension).
fs::path DatabaseFileOf(const std::string& basePath) {
  const fs::path base(basePath);
  return tarvex::ModelDatabaseFile(base.parent_path().string() + "/", base.filename().string());
}

// A model saved under a new name takes its keyed data along, unless the new
// name has a database of its own. A copy that fails is removed, so that no
// damaged database stands beside the model; a database that cannot be read
// is not copied as if it were sound (the model in hand was opened without
// it, and its save starts a new one).
void CopyModelDatabase(const std::string& fromBasePath, const fs::path& to) {
  if (fromBasePath.empty() || to.empty() || tarvex::FileExists(to)) return;
  const fs::path from = DatabaseFileOf(fromBasePath);
  if (from.empty() || !tarvex::FileExists(from) || !tarvex::LoadDatabaseFile(from)) return;
  if (!tarvex::CopyFileIfAbsent(from, to)) tarvex::DeleteFile(to);
}

// What a save changes of the facade's and the process's names, put back
// when the file cannot be written, so that a second try behaves as the
// first did.
class SaveChanges {
 public:
  explicit SaveChanges(const std::string& modelPath)
      : modelPath_(modelPath), modelName_(tarvex::State().modelName), modelBasePath_(tarvex::State().modelBasePath) {}
  const std::string& ModelBasePath() const { return modelBasePath_; }
  void Undo(std::string& modelPath) const {
    modelPath = modelPath_;
    tarvex::State().modelName = modelName_;
    tarvex::State().modelBasePath = modelBasePath_;
  }

 private:
  std::string modelPath_;
  std::string modelName_;
  std::string modelBasePath_;
};

}  // namespace

bool CTarvexPipeDb::SaveFile(const char* path, bool backup) {
  const std::string given = path ? path : "";
  // The model path names the model file, whatever extension was given.
  const std::string modelFile = given.empty() ? given : tarvex::ModelFilePathOf(given);
  tarvex::RebuildFreeList();
  tarvex::CollectUnreachableRecords();
  tarvex::RebuildFreeList();
  tarvex::LameAttemptToPackModel();
  tarvex::RebuildFreeList();
  SetSavedFlag();

  tarvex::ModelState& state = tarvex::State();
  const SaveChanges changes(modelPath_);
  const tarvex::PathParts parts = tarvex::SplitPath(given);
  state.modelBasePath = tarvex::ModelBasePathOf(parts);
  // A failed save removes the model database it made.
  const fs::path database = DatabaseFileOf(state.modelBasePath);
  const bool databaseExisted = tarvex::FileExists(database);
  if (!tarvex::EqualIgnoringCase(modelFile.c_str(), modelPath_.c_str())) {
    // The companion files go from the model in hand to the new name.
    if (!changes.ModelBasePath().empty())
      tarvex::CopyOlderModelFiles(changes.ModelBasePath() + tarvex::kModelFileExtension,
                                  state.modelBasePath + tarvex::kModelFileExtension);
    CopyModelDatabase(changes.ModelBasePath(), database);
  }
  modelPath_ = modelFile;
  state.modelName = parts.baseName;
  ResetAuxiliaryBlock();
  // The keyed data is written into its database's transaction once the
  // model file is on disk, and committed once it has replaced the old one:
  // a database that cannot take it leaves both files as they were.
  tarvex::KeyedDataSave keyedData;
  const std::optional<tarvex::ObjectsBeforeSave> objectsBefore =
      inventory_ ? std::make_optional<tarvex::ObjectsBeforeSave>(*inventory_) : std::nullopt;
  ExportObjects();
  const tarvex::ReplaceSteps steps{
      [&keyedData] { return keyedData.Prepare(tarvex::ModelHeaderWord(mh::kSavedChangeCount)); },
      [&keyedData] { return keyedData.Commit(); }};
  if (tarvex::WriteModelFile(given, true, backup, steps)) return true;

  const int reason = errno;
  if (!keyedData.Problem().empty()) state.lastSaveProblem = keyedData.Problem();
  keyedData.Drop();
  changes.Undo(modelPath_);
  if (objectsBefore) objectsBefore->PutBack();
  if (!databaseExisted) tarvex::DeleteFile(database);
  errno = reason;
  return false;
}
