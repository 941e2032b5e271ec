#include "modeldb/model_database.h"

#include <filesystem>
#include <string>

#include "modeldb/database_file.h"
#include "modeldb/orbisto.h"
#include "store/header_layout.h"
#include "store/model_state.h"
#include "store/store_counters.h"

namespace tarvex {
namespace {

std::filesystem::path CurrentDatabaseFile(std::string& directory, std::string& baseName) {
  const std::filesystem::path model(State().modelBasePath);
  directory = model.parent_path().string();
  if (!directory.empty() && directory.back() != '/') directory += '/';
  baseName = model.filename().string();
  return ModelDatabaseFile(directory, baseName);
}

ModelState::KeyedDataSave& Save() { return State().keyedDataSave; }

// The handle of the save's database: the one open, or the one set aside,
// or one opened now.
int16_t SaveHandle() {
  if (State().modelDatabase == kNoModelDatabase) OpenModelDatabase();
  return State().modelDatabase;
}

}  // namespace

bool OpenModelDatabase() {
  if (State().modelDatabase != kNoModelDatabase) CloseModelDatabase();
  ModelState::KeyedDataSave& save = Save();
  if (save.active && save.setAside != kNoModelDatabase) {
    State().modelDatabase = save.setAside;
    save.setAside = kNoModelDatabase;
    return true;
  }
  std::string directory, baseName;
  const std::filesystem::path file = CurrentDatabaseFile(directory, baseName);
  State().modelDatabase = ORBISTO_Open(directory.c_str(), baseName.c_str());
  if (State().modelDatabase < 0 && save.active && save.problem.empty())
    save.problem = "the keyed database " + file.string() + " cannot be opened: " +
                   (ModelDatabaseOpenProblem().empty() ? "no database file can be made there"
                                                       : ModelDatabaseOpenProblem());
  return State().modelDatabase >= 0;
}

bool CloseModelDatabase() {
  const int16_t handle = State().modelDatabase;
  ORBISTO_Pack(handle);
  State().modelDatabase = kNoModelDatabase;
  if (Save().active && handle != kNoModelDatabase) {
    Save().setAside = handle;
    return true;
  }
  return ORBISTO_Close(handle) != kModelWriteFailed;
}

KeyedDataSave::KeyedDataSave() {
  Save() = {};
  Save().active = true;
}

KeyedDataSave::~KeyedDataSave() { Drop(); }

void KeyedDataSave::Drop() {
  if (!Save().active) return;
  std::string ignored;
  for (int16_t handle : {State().modelDatabase, Save().setAside})
    if (handle != kNoModelDatabase) FinishModelDatabaseClose(handle, false, ignored);
  State().modelDatabase = kNoModelDatabase;
  Save() = {};
}

bool KeyedDataSave::Prepare(int saveNumber) {
  if (!Save().problem.empty()) return false;  // an open during the save failed: its keyed data is lost
  const int16_t handle = SaveHandle();
  if (handle < 0) return false;  // the open said why
  int32_t number = saveNumber;
  ORBISTO_ModelInteger(handle, kModelWrite, kSaveNumberKey, &number);
  std::string problem;
  if (PrepareModelDatabaseClose(handle, problem) == kModelOk) return true;
  std::string directory, baseName;
  Save().problem = "the keyed database " + CurrentDatabaseFile(directory, baseName).string() +
                   " cannot be written: " + problem;
  return false;
}

bool KeyedDataSave::Commit() {
  const int16_t handle = State().modelDatabase != kNoModelDatabase ? State().modelDatabase : Save().setAside;
  State().modelDatabase = kNoModelDatabase;
  Save().setAside = kNoModelDatabase;
  std::string problem;
  if (FinishModelDatabaseClose(handle, true, problem) != kModelWriteFailed) return true;
  std::string directory, baseName;
  Save().problem = "the keyed database " + CurrentDatabaseFile(directory, baseName).string() +
                   " cannot be committed: " + problem;
  return false;
}

const std::string& KeyedDataSave::Problem() const { return Save().problem; }

std::string KeyedDatabaseQuestionAtOpen() {
  std::string directory, baseName;
  const std::filesystem::path file = CurrentDatabaseFile(directory, baseName);
  std::error_code error;
  if (file.empty() || !std::filesystem::exists(file, error)) return {};
  std::string problem;
  const std::optional<ModelValues> values = LoadDatabaseFile(file, &problem);
  if (!values)
    return "The keyed model database " + file.string() + " cannot be read (" + problem +
           ").  Would you like to open the model without its keyed data?";
  const auto stored = values->find(kSaveNumberKey);
  if (stored == values->end()) return {};  // written before saves kept their number
  const int32_t number = ValueAsInteger(stored->second).value_or(-1);
  const int modelNumber = ModelHeaderWord(model_header::kSavedChangeCount);
  if (number == modelNumber) return {};
  return "The keyed model database " + file.string() + " belongs to another save of the model (save " +
         std::to_string(number) + ", the model file's is " + std::to_string(modelNumber) +
         ").  Would you like to open the model with it anyway?";
}

}  // namespace tarvex
