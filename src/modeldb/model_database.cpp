#include "modeldb/model_database.h"

#include <filesystem>
#include <string>

#include "modeldb/orbisto.h"
#include "store/model_state.h"

namespace tarvex {

bool OpenModelDatabase() {
  if (State().modelDatabase != kNoModelDatabase) CloseModelDatabase();
  const std::filesystem::path model(State().modelBasePath);
  std::string directory = model.parent_path().string();
  if (!directory.empty() && directory.back() != '/') directory += '/';
  State().modelDatabase = ORBISTO_Open(directory.c_str(), model.filename().c_str());
  return State().modelDatabase >= 0;
}

bool CloseModelDatabase() {
  const int16_t handle = State().modelDatabase;
  ORBISTO_Pack(handle);
  const bool committed = ORBISTO_Close(handle) != kModelWriteFailed;
  State().modelDatabase = kNoModelDatabase;
  return committed;
}

}  // namespace tarvex
