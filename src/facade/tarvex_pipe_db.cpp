// The facade's own state and the operations that only forward or build a
// new model; opening, saving and the translations have sources of their own.
#include "tarvexpipedb/tarvex_pipe_db.h"

#include "config/load_cnf.h"
#include "config/view_settings.h"
#include "facade/facade_paths.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "tarvexpipedb/object_inventory.h"
#include "translation/family_steps.h"
#include "translation/header/header_translation.h"
#include "translation/load_combinations/load_combinations.h"

using namespace TarvexPipeDb;

CTarvexPipeDb::CTarvexPipeDb() = default;
CTarvexPipeDb::CTarvexPipeDb(const CTarvexPipeDb& other) = default;
CTarvexPipeDb& CTarvexPipeDb::operator=(const CTarvexPipeDb& other) = default;
// The last facade that holds the inventory deletes it with its objects.
CTarvexPipeDb::~CTarvexPipeDb() = default;

void CTarvexPipeDb::Exit() { inventory_.reset(); }

void CTarvexPipeDb::SetCallback(TarvexProgressCallback callback) { callback_ = callback; }

bool CTarvexPipeDb::SetCNFFilename(const char* name) {
  cnfFileName_ = name ? name : "";
  return true;
}

// The save's library reads have no facade at hand: the name is kept for the
// process as well.
bool CTarvexPipeDb::SetLibFilename(const char* name) {
  libFileName_ = name ? name : "";
  tarvex::State().library.fileName = libFileName_;
  return true;
}

CObjectInventory* CTarvexPipeDb::GetAllPipeObjects() const { return inventory_.get(); }

bool CTarvexPipeDb::NewFile() {
  ReplaceInventory();
  tarvex::ModelState& state = tarvex::State();
  state.header = state.defaults;
  state.thermalCaseFlags = {};
  state.pressureCaseFlags = {};
  tarvex::FreeAllRecords();
  // A new model has no file yet: nothing of the model in hand goes with it.
  modelPath_.clear();
  state.modelName.clear();
  state.modelBasePath.clear();
  state.keyedData.clear();
  state.expectedSave = {};
  LoadCNF();
  tarvex::AddNewModelObjects(*inventory_);
  return true;
}

void CTarvexPipeDb::LoadCNF() { tarvex::LoadCnf(inventory_.get(), cnfFileName_.c_str()); }

void CTarvexPipeDb::LoadPVSettings(bool mergeFromFile) {
  if (!inventory_) return;
  if (mergeFromFile) tarvex::MergeViewSettingsFromFile(modelPath_);
  tarvex::LoadViewSettings(*inventory_);
}

void CTarvexPipeDb::SetupLoadCombos(bool rebuild) {
  if (inventory_) tarvex::SetUpLoadCombinations(*inventory_, rebuild);
}

int CTarvexPipeDb::GetLoadBuff(CLoadBuff* buffer) const {
  if (!buffer || !inventory_) return 0;
  const CPipeLoadCombo* combo = tarvex::LoadCombinationObject(*inventory_, false);
  return combo ? combo->GetLoadBuff(buffer) : 0;
}

bool CTarvexPipeDb::SetLoadBuff(const CLoadBuff* buffer) {
  if (!buffer || !inventory_) return false;
  CPipeLoadCombo* combo = tarvex::LoadCombinationObject(*inventory_, true);
  return combo && combo->SetLoadBuff(buffer);
}

void CTarvexPipeDb::UpdateLoadObjects(TarvexPipeTypes type) {
  if (!inventory_) return;
  if (type == 0) {  // the whole model
    ExportObjects();
    return;
  }
  switch (type) {
    case PipeSpectrumUser:
    case PipeHistoryUser:
      tarvex::WriteUserTables(*inventory_, type);
      break;
    case PipeHarmonicUser:
    case PipeSeismic:
    case PipeWind:
    case PipeResponse:
    case PipeHistoryLoad:
    case PipePitch:
      tarvex::WriteDynamicSettings(*inventory_, type);
      break;
    default:
      break;
  }
}

void CTarvexPipeDb::RebuildFreeList() { tarvex::RebuildFreeList(); }

void CTarvexPipeDb::LameAttemptToPackModel() { tarvex::LameAttemptToPackModel(); }

void CTarvexPipeDb::SendProgress(int32_t code, int32_t position) const {
  if (callback_) callback_(code, position, 0);
}

void CTarvexPipeDb::ReplaceInventory() {
  inventory_.reset();
  inventory_ = std::make_shared<CObjectInventory>();
}
