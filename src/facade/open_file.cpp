// Reading a model file: opening it as the model in hand, and re-reading it
// after an analysis has updated it.
#include <string>

#include "facade/facade_paths.h"
#include "facade/family_steps.h"
#include "modeldb/database_file.h"
#include "modeldb/model_database.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "store/model_file.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "tarvexpipedb/tarvex_pipe_db.h"

using namespace TarvexPipeDb;

namespace {

// What an open changes before it knows whether the file could be read, put
// back when the read is declined, so that the model in hand and the
// process's current directory stay as they were.
class OpenChanges {
 public:
  OpenChanges()
      : rowIndexHeader_(tarvex::State().header.rowIndexHeader),
        rowIndexTable_(tarvex::State().header.rowIndexTable),
        modelBasePath_(tarvex::State().modelBasePath),
        currentFolder_(tarvex::GetCurrentFolder()) {}
  void Undo() const {
    tarvex::ModelState& state = tarvex::State();
    state.header.rowIndexHeader = rowIndexHeader_;
    state.header.rowIndexTable = rowIndexTable_;
    state.modelBasePath = modelBasePath_;
    if (!currentFolder_.empty()) tarvex::SetCurrentFolder(currentFolder_);
  }

 private:
  decltype(tarvex::HeaderBlocks::rowIndexHeader) rowIndexHeader_;
  decltype(tarvex::HeaderBlocks::rowIndexTable) rowIndexTable_;
  std::string modelBasePath_;
  std::string currentFolder_;
};

}  // namespace

bool CTarvexPipeDb::OpenFile(const char* path) {
  const std::string given = path ? path : "";
  const tarvex::PathParts parts = tarvex::SplitPath(given);
  tarvex::ModelState& state = tarvex::State();

  // The question about the keyed data, the header and the load combinations
  // each read the model database.
  const tarvex::DatabaseReadsShared databaseReads;
  OpenChanges changes;
  state.header.rowIndexHeader = state.defaults.rowIndexHeader;
  state.header.rowIndexTable.fill(0);
  state.modelBasePath = tarvex::ModelBasePathOf(parts);
  // The file is read by its base name from its own folder. A folder that
  // cannot be entered holds no model to read; the current one may hold
  // another file of that name.
  if (!parts.folder.empty() && !tarvex::SetCurrentFolder(parts.drive + parts.folder)) {
    changes.Undo();
    return false;
  }
  // A keyed database that cannot be read, or that another save wrote, is
  // asked about as a file that cannot be read completely.
  const auto acceptKeyedData = [] {
    const std::string question = tarvex::KeyedDatabaseQuestionAtOpen();
    return question.empty() || tarvex::AskOpenAnyway(question);
  };
  if (!tarvex::ReadModelFile(parts.baseName, acceptKeyedData)) {
    changes.Undo();
    return false;
  }
  modelPath_ = given;
  tarvex::RebuildFreeList();
  tarvex::LameAttemptToPackModel();
  InitializeObjects();
  return true;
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
