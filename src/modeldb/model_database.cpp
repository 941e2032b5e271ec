#include "modeldb/model_database.h"

#include <system_error>

#include "modeldb/orbisto.h"
#include "store/header_layout.h"
#include "store/model_state.h"
#include "store/store_counters.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;

// The database file beside the current model; empty without one.
fs::path CurrentDatabaseFile() {
  if (State().modelBasePath.empty()) return {};
  const fs::path model(State().modelBasePath);
  std::string directory = model.parent_path().string();
  if (!directory.empty() && directory.back() != '/') directory += '/';
  return ModelDatabaseFile(directory, model.filename().string());
}

}  // namespace

bool OpenModelDatabase() {
  if (State().modelDatabase != kNoModelDatabase) CloseModelDatabase();
  const fs::path file = CurrentDatabaseFile();
  if (file.empty()) return false;
  State().modelDatabase = OpenModelDatabaseOver(file, std::move(State().keyedData));
  State().keyedData.clear();
  return State().modelDatabase >= 0;
}

bool CloseModelDatabase() {
  const int16_t handle = State().modelDatabase;
  State().modelDatabase = kNoModelDatabase;
  if (std::optional<ModelValues> values = TakeModelDatabaseValues(handle)) State().keyedData = std::move(*values);
  return true;
}

KeyedDataRead ReadKeyedDataBeside() {
  KeyedDataRead read;
  read.file = CurrentDatabaseFile();
  std::error_code error;
  read.exists = !read.file.empty() && fs::exists(fs::symlink_status(read.file, error));
  if (read.exists) read.saves = LoadDatabaseSaves(read.file, &read.problem);
  return read;
}

KeyedDataChoice ChooseKeyedData(KeyedDataRead read) {
  if (!read.exists) return {};
  if (!read.saves)
    return {{}, "The keyed model database " + read.file.string() + " cannot be read (" + read.problem +
                    ").  Would you like to open the model without its keyed data?"};
  const int32_t modelNumber = ModelHeaderWord(model_header::kSavedChangeCount);
  StoredSaves& saves = *read.saves;
  if (const StoredSave* own = SaveOfModelFile(saves, modelNumber)) return {own->values, {}};
  return {std::move(saves.newest.values),
          "The keyed model database " + read.file.string() + " belongs to another save of the model (save " +
              std::to_string(*saves.newest.number) + ", the model file's is " + std::to_string(modelNumber) +
              ").  Would you like to open the model with it anyway?"};
}

bool CommitKeyedData(int32_t number, std::optional<int32_t> modelFileNumber, const FileAttributes& attributes,
                     std::string& problem) {
  if (State().modelDatabase != kNoModelDatabase) CloseModelDatabase();
  const fs::path file = CurrentDatabaseFile();
  if (file.empty()) return true;
  SaveCommit save{number, modelFileNumber, &State().keyedData, attributes, true};
  std::string reason;
  if (CommitSave(file, save, reason)) return true;
  problem = "the keyed database " + file.string() + " cannot be written: " + reason;
  return false;
}

}  // namespace tarvex
