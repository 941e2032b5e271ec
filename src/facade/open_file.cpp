// Reading a model file: opening it as the model in hand, and re-reading it
// after an analysis has updated it.
#include <span>
#include <string>

#include "facade/facade_paths.h"
#include "modeldb/model_database.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "store/header_layout.h"
#include "store/model_file.h"
#include "store/model_file_layout.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/store_counters.h"
#include "store/row_index.h"
#include "tarvexpipedb/tarvex_pipe_db.h"
#include "translation/family_steps.h"

using namespace TarvexPipeDb;

namespace {

// What an open changes before it knows whether the file could be read, put
// back when the read is declined, so that the model in hand stays as it was:
// the row index, emptied for the read (a missing file holds no rows), and
// the model's base path.
class OpenChanges {
 public:
  OpenChanges()
      : rowIndexHeader_(tarvex::State().header.rowIndexHeader),
        rowIndexTable_(tarvex::State().header.rowIndexTable),
        modelBasePath_(tarvex::State().modelBasePath) {
    tarvex::ModelState& state = tarvex::State();
    state.header.rowIndexHeader = state.defaults.rowIndexHeader;
    state.header.rowIndexTable.fill(0);
  }
  void Undo() const {
    tarvex::ModelState& state = tarvex::State();
    state.header.rowIndexHeader = rowIndexHeader_;
    state.header.rowIndexTable = rowIndexTable_;
    state.modelBasePath = modelBasePath_;
  }

 private:
  decltype(tarvex::HeaderBlocks::rowIndexHeader) rowIndexHeader_;
  decltype(tarvex::HeaderBlocks::rowIndexTable) rowIndexTable_;
  std::string modelBasePath_;
};

// The save the model file just read holds, which a later save of it expects
// to find there.
tarvex::ModelState::ExpectedSave OpenedSave() {
  return {tarvex::ComparableModelPath(tarvex::State().modelBasePath + tarvex::kModelFileExtension), true,
          tarvex::ModelHeaderWord(tarvex::model_header::kSavedChangeCount)};
}

}  // namespace

bool CTarvexPipeDb::OpenFile(const char* path) {
  const std::string given = path ? path : "";
  const tarvex::PathParts parts = tarvex::SplitPath(given);

  // A folder that cannot be entered is no reason of the file's: none of an
  // earlier open stays behind.
  tarvex::State().lastOpenProblem.clear();
  const std::string currentFolder = tarvex::GetCurrentFolder();
  OpenChanges changes;
  tarvex::State().modelBasePath = tarvex::ModelBasePathOf(parts);
  const auto undo = [&] {
    changes.Undo();
    if (!currentFolder.empty()) tarvex::SetCurrentFolder(currentFolder);
    return false;
  };
  // The file is read by its base name from its own folder. A folder that
  // cannot be entered holds no model to read; the current one may hold
  // another file of that name.
  if (!parts.folder.empty() && !tarvex::SetCurrentFolder(parts.drive + parts.folder)) return undo();
  // The keyed database is read with the model file, under the model's
  // lock, so that no save comes between the two; one that cannot be read,
  // or that holds no keyed data of the model file's save, is asked about as
  // a file that cannot be read completely.
  tarvex::KeyedDataRead keyedRead;
  tarvex::ModelValues keyedData;
  const tarvex::OpenSteps steps{[&] { keyedRead = tarvex::ReadKeyedDataBeside(); },
                                [&] {
                                  tarvex::KeyedDataChoice choice = tarvex::ChooseKeyedData(std::move(keyedRead));
                                  keyedData = std::move(choice.values);
                                  return choice.question.empty() || tarvex::AskOpenAnyway(choice.question);
                                }};
  if (!tarvex::ReadModelFile(parts.baseName, steps)) return undo();
  tarvex::State().keyedData = std::move(keyedData);
  TakeOpenedModel(given);
  tarvex::State().expectedSave = OpenedSave();
  return true;
}

bool CTarvexPipeDb::OpenBytes(const uint8_t* bytes, size_t size, const char* baseName) {
  OpenChanges changes;
  if (!tarvex::ReadModelBytes(std::span(bytes, bytes ? size : 0), baseName ? baseName : "")) {
    changes.Undo();
    return false;
  }
  tarvex::State().keyedData.clear();
  tarvex::State().expectedSave = {};
  TakeOpenedModel({});
  return true;
}

const char* CTarvexPipeDb::GetOpenProblem() const { return tarvex::State().lastOpenProblem.c_str(); }

void CTarvexPipeDb::TakeOpenedModel(const std::string& path) {
  modelPath_ = path;
  tarvex::RebuildFreeList();
  tarvex::LameAttemptToPackModel();
  InitializeObjects();
}

bool CTarvexPipeDb::UpdateAnalysisData(const char* path) {
  const std::string given = path ? path : "";
  const tarvex::PathParts parts = tarvex::SplitPath(given);
  const bool read = tarvex::ReadModelFile(parts.drive + parts.folder + parts.baseName);
  if (read) {
    const int rows = tarvex::RowCount();
    for (int position = 1; position <= rows; ++position) {
      SendProgress(RowUpdated, position);
      if (inventory_) tarvex::UpdateAnalysisValuesAt(*inventory_, position);
    }
  }
  SendProgress(LoadCompleted, 0);
  return read;
}
