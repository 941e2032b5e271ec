// Writing the model in hand to its file. A save is a commit, in these
// phases:
//
//   1. refuse a model with a row beyond position 9,999
//   2. tidy the store: free list, unreachable records, packing
//      (RebuildFreeList, CollectUnreachableRecords, LameAttemptToPackModel)
//   3. objects to records, every family in its order (ExportObjects,
//      object_translation.cpp; the steps are translation/family_steps.h);
//      refuse a model that needs more records than a model file holds
//   4. take the model's lock (store/model_lock.h) and read the save on disk;
//      a save that another program made since the model was opened is
//      replaced only on a Yes to the prompt (LockForSave)
//   5. take the new name: the older format's companion files go along
//      (CopyOlderModelFiles); the keyed data goes with the model in hand
//   6. write the model file to a new file beside the old one and make it
//      durable (WriteModelFile, store/model_file_writer.cpp)
//   7. commit the keyed data of the model in hand as the new save's, beside
//      the old save's (CommitKeyedData, modeldb/model_database.cpp, the step
//      before the rename)
//   8. rename the new file over the old one: the one commit point
//
// Nothing on disk changes before phase 5 but the lock file, made at phase
// 4 when there is none; every failure before the rename leaves the old save
// whole. A save that fails puts the model in hand back as it was (the
// names, the objects and the store: SaveChanges), and errno keeps the
// reason.
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "facade/facade_paths.h"
#include "modeldb/model_database.h"
#include "platform/paths.h"
#include "platform/prompt.h"
#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/model_file.h"
#include "store/model_file_layout.h"
#include "store/model_lock.h"
#include "store/model_state.h"
#include "store/older_model_files.h"
#include "store/record.h"
#include "store/record_store.h"
#include "store/save_on_disk.h"
#include "store/store_copy.h"
#include "store/store_counters.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/tarvex_pipe_db.h"
#include "text/matching.h"
#include "translation/objects_before_save.h"

using namespace TarvexPipeDb;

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

// The model in hand before a save, put back when the save fails, so that
// the host finds its model as it was and a second try behaves as the first
// did: the facade's and the process's names, the objects, and the store
// (the header blocks, the records and the keyed data) that the save tidies
// and writes.
class SaveChanges {
 public:
  SaveChanges(const std::string& modelPath, CObjectInventory* inventory)
      : modelPath_(modelPath), modelName_(tarvex::State().modelName), modelBasePath_(tarvex::State().modelBasePath) {
    if (inventory) objects_.emplace(*inventory);
  }
  const std::string& ModelBasePath() const { return modelBasePath_; }
  void Undo(std::string& modelPath) {
    modelPath = modelPath_;
    tarvex::State().modelName = modelName_;
    tarvex::State().modelBasePath = modelBasePath_;
    if (objects_) objects_->PutBack();
    store_.PutBack();
  }

 private:
  std::string modelPath_;
  std::string modelName_;
  std::string modelBasePath_;
  std::optional<tarvex::ObjectsBeforeSave> objects_;
  tarvex::StoreCopy store_;
};

bool Fail(const std::string& problem, int error) {
  tarvex::State().lastSaveProblem = problem;
  errno = error;
  return false;
}

// Another program saved `file` since the model in hand was opened from it
// or last saved to it (or since a caller named the save it expects).
bool IsSavedByAnother(const fs::path& file, const tarvex::SaveOnDisk& onDisk) {
  const tarvex::ModelState::ExpectedSave& expected = tarvex::State().expectedSave;
  if (expected.file.empty() || !onDisk.exists || expected.file != tarvex::ComparableModelPath(file.string())) return false;
  return !expected.exists || onDisk.number != std::optional<int16_t>(expected.number);
}

// The model's lock, once the save knows what it replaces: a save that
// another program made since the model was opened is replaced only when the
// prompt says so. The question is asked without the lock held; the answer
// holds for the save it was asked about, and a save made while it was asked
// is asked about in turn.
std::optional<tarvex::FileLock> LockForSave(const fs::path& target, const fs::path& modelFile, bool replacesModelFile,
                                            tarvex::SaveOnDisk& onDisk) {
  std::optional<tarvex::SaveOnDisk> accepted;
  for (;;) {
    std::string problem;
    std::optional<tarvex::FileLock> lock = tarvex::LockModelFiles(target, tarvex::FileLock::Kind::kExclusive, problem);
    if (!lock) {
      Fail("cannot save " + target.string() + ": " + problem, errno);
      return std::nullopt;
    }
    onDisk = tarvex::ReadSaveOnDisk(tarvex::ResolveModelFile(modelFile));
    if (!replacesModelFile || !IsSavedByAnother(modelFile, onDisk) || accepted == onDisk) return lock;
    lock.reset();
    const std::string question = modelFile.string() + " was saved by another program since it was opened; save over it?";
    if (!tarvex::AskYesNo(tarvex::kPromptCaption, question)) {
      Fail(modelFile.string() + " was saved by another program since it was opened; it was not saved over", ECANCELED);
      return std::nullopt;
    }
    accepted = onDisk;
  }
}

// The row or comment at the highest position: positions above 9,999 have
// no place in a model file.
const CPipeObject* AtHighestRowPosition(const CObjectInventory* inventory) {
  const CPipeObject* highest = nullptr;
  if (!inventory) return highest;
  for (auto it = inventory->Begin(); it != inventory->End(); ++it)
    if (((*it)->GetType() == PipeRow || (*it)->GetType() == PipeComment) &&
        (!highest || (*it)->GetId() > highest->GetId()))
      highest = *it;
  return highest;
}

int RecordsInUse() {
  int used = 0;
  for (int index = 1; index <= tarvex::RecordCount(); ++index)
    if (uint8_t* record = tarvex::GetRecord(index)) used += !tarvex::RecordView(record).IsFree();
  return used;
}

// The new save's number must come after the one on disk, so that the keyed
// data of the two saves are told apart, and every save of the file has a
// number of its own: a model built anew, or one that saves over another
// program's save, counts on from the number on disk.
void NumberAfter(const tarvex::SaveOnDisk& onDisk) {
  const int16_t changes = tarvex::ModelHeaderWord(mh::kChangeCount);
  if (onDisk.number && !tarvex::IsSaveAfter(changes, *onDisk.number))
    tarvex::SetModelHeaderWord(mh::kChangeCount, static_cast<int16_t>(*onDisk.number + 1));
}

}  // namespace

bool CTarvexPipeDb::SaveFile(const char* path, bool backup) {
  const std::string given = path ? path : "";
  tarvex::ModelState& state = tarvex::State();
  state.lastSaveProblem.clear();
  const fs::path target = tarvex::ModelFileTarget(given, backup);
  if (target.empty()) return Fail("cannot save " + given + ": the path names no file", EINVAL);
  const CPipeObject* highest = AtHighestRowPosition(inventory_.get());
  if (highest && highest->GetId() > tarvex::kMaxRows)
    return Fail("cannot save " + target.string() + ": the model has a " +
                    (highest->GetType() == PipeRow ? "row" : "comment") + " at position " +
                    std::to_string(highest->GetId()) + "; a model file holds rows and comments at positions 1 to " +
                    std::to_string(tarvex::kMaxRows),
                EFBIG);
  SaveChanges changes(modelPath_, inventory_.get());
  tarvex::RebuildFreeList();
  tarvex::CollectUnreachableRecords();
  tarvex::RebuildFreeList();
  tarvex::LameAttemptToPackModel();
  tarvex::RebuildFreeList();
  SetSavedFlag();

  const tarvex::PathParts parts = tarvex::SplitPath(given);
  state.modelBasePath = tarvex::ModelBasePathOf(parts);
  // The model path names the model file, whatever extension was given. A
  // backup leaves the model file, and the save it holds, as they are.
  const fs::path modelFile = tarvex::ModelFileTarget(given, false);
  const bool newName = !tarvex::EqualIgnoringCase(modelFile.c_str(), modelPath_.c_str());
  modelPath_ = modelFile.string();
  state.modelName = parts.baseName;
  ResetAuxiliaryBlock();
  state.refusedRecords = 0;
  ExportObjects();
  if (state.refusedRecords > 0) {
    changes.Undo(modelPath_);
    return Fail("cannot save " + target.string() + ": the model needs at least " +
                    std::to_string(RecordsInUse() + state.refusedRecords) + " records; a model file holds " +
                    std::to_string(tarvex::kMaxRecords),
                EFBIG);
  }
  tarvex::SaveOnDisk onDisk;
  const std::optional<tarvex::FileLock> lock = LockForSave(target, modelFile, !backup, onDisk);
  if (!lock) {
    const int reason = errno;
    changes.Undo(modelPath_);
    errno = reason;
    return false;
  }
  // The companion files go from the model in hand to the new name.
  if (newName && !changes.ModelBasePath().empty())
    tarvex::CopyOlderModelFiles(changes.ModelBasePath() + tarvex::kModelFileExtension,
                                state.modelBasePath + tarvex::kModelFileExtension);
  NumberAfter(onDisk);
  // The keyed data of the new save is committed beside the old save's once
  // the model file is on disk and before it replaces the old one.
  std::string keyedProblem;
  const std::optional<int32_t> modelFileNumber =
      onDisk.number ? std::optional<int32_t>(*onDisk.number) : std::nullopt;
  const tarvex::ReplaceSteps steps{[&](const tarvex::FileAttributes& attributes) {
    return tarvex::CommitKeyedData(tarvex::ModelHeaderWord(mh::kSavedChangeCount), modelFileNumber, attributes,
                                   keyedProblem);
  }};
  if (tarvex::WriteModelFile(given, true, backup, steps)) {
    if (!backup)
      state.expectedSave = {tarvex::ComparableModelPath(modelFile.string()), true, tarvex::ModelHeaderWord(mh::kSavedChangeCount)};
    return true;
  }
  const int reason = errno;
  if (!keyedProblem.empty()) state.lastSaveProblem = keyedProblem;
  changes.Undo(modelPath_);
  errno = reason;
  return false;
}

int32_t CTarvexPipeDb::GetOpenedSaveNumber() const {
  const tarvex::ModelState::ExpectedSave& expected = tarvex::State().expectedSave;
  if (expected.file.empty() || !expected.exists) return -1;
  return static_cast<uint16_t>(expected.number);
}

void CTarvexPipeDb::ExpectSave(const char* path, int32_t saveNumber) {
  tarvex::ModelState::ExpectedSave& expected = tarvex::State().expectedSave;
  const fs::path file = path ? tarvex::ModelFileTarget(path, false) : fs::path();
  if (file.empty()) {
    expected = {};
    return;
  }
  expected = {tarvex::ComparableModelPath(file.string()), saveNumber >= 0, static_cast<int16_t>(saveNumber)};
}

const char* CTarvexPipeDb::GetSaveProblem() const { return tarvex::State().lastSaveProblem.c_str(); }
