// The order of the two translations between the record store and the
// inventory. Each family's part is a step of family_steps.h; this file
// decides only when each runs, sends the progress codes and opens and
// closes the model database around the steps that use it.
#include <algorithm>
#include <utility>
#include <vector>

#include "config/view_settings.h"
#include "geometry/point_records.h"
#include "modeldb/model_database.h"
#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "store/store_counters.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/tarvex_pipe_db.h"
#include "translation/family_steps.h"
#include "translation/header/header_translation.h"
#include "translation/translation_context.h"

using namespace TarvexPipeDb;

namespace {

// The settings types written back after the rows, in this order: the
// response spectra copy the user spectra, so 30 comes before 36.
constexpr TarvexPipeTypes kSettingsWriteOrder[] = {PipeSeismic,      PipeWind,     PipePitch,       PipeHarmonicUser,
                                                   PipeSpectrumUser, PipeResponse, PipeHistoryUser, PipeHistoryLoad};

// The general set's (type, id) keys in order, taken before the walk: a row
// writer may replace the object it writes.
std::vector<std::pair<TarvexPipeTypes, int32_t>> GeneralSetKeys(const CObjectInventory& inventory) {
  std::vector<std::pair<TarvexPipeTypes, int32_t>> keys;
  for (auto it = inventory.Begin(); it != inventory.End(); ++it) keys.emplace_back((*it)->GetType(), (*it)->GetId());
  return keys;
}

}  // namespace

void CTarvexPipeDb::InitializeObjects() {
  ReplaceInventory();
  LoadCNF();
  tarvex::OpenContext context(*inventory_);
  tarvex::ReadHeaderObjects(context.inventory);  // opens the model database
  const int rows = tarvex::RowCount();
  for (int position = 1; position <= rows; ++position) {
    SendProgress(RowLoaded, position);
    tarvex::ReadRowPosition(context, position);
  }
  tarvex::LoadViewSettings(context.inventory);
  tarvex::ReadHarmonicStep(context);
  tarvex::ReadUserTables(context);
  tarvex::CloseModelDatabase();
  tarvex::ReadDynamicSettings(context);
  SendProgress(RowsCompleted, 0);
  tarvex::ReadLoadCombinations(context);
  SendProgress(LoadCompleted, 0);
}

void CTarvexPipeDb::ExportObjects() {
  if (!inventory_) return;
  tarvex::SaveContext context(*inventory_);
  tarvex::WriteHeaderObjects(context.inventory);  // opens the model database
  tarvex::ReleaseOldRowRecords(context);
  for (const auto& [type, id] : GeneralSetKeys(context.inventory)) {
    CPipeObject* object = context.inventory.GetObjectById(id, type);
    if (object == nullptr) continue;
    if (int position = tarvex::WriteRowPosition(context, *object)) {
      tarvex::SetCurrentRow(position);
      context.highestPositionWritten = std::max(context.highestPositionWritten, position);
    }
  }
  tarvex::KeepWholeLabels(context);
  tarvex::ResolvePointsAndBends(context);
  tarvex::FreeRowPositionsAbove(context);
  tarvex::CloseModelDatabase();
  tarvex::RecountTypeLists();
  for (TarvexPipeTypes type : kSettingsWriteOrder) UpdateLoadObjects(type);
  tarvex::WriteLoadCombinations(context);
  if (tarvex::RowCount() > 0) tarvex::CheckRowsForSave(context);
  tarvex::WriteViewSettings(context.inventory);
  tarvex::RaiseModelChangeCount();
}
