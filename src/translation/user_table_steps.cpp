// User spectra and time-history functions: read while a model is opened
// (the model database still open, for the functions' full-precision
// points), written by UpdateLoadObjects.
#include "translation/family_steps.h"
#include "translation/settings/settings_translation.h"

namespace tarvex {

void ReadUserTables(OpenContext& context) {
  ReadUserSpectra(context.inventory);
  ReadUserHistories(context.inventory);
}

void WriteUserTables(CObjectInventory& inventory, TarvexPipeDb::TarvexPipeTypes type) {
  if (type == TarvexPipeDb::PipeSpectrumUser) WriteUserSpectra(inventory);
  if (type == TarvexPipeDb::PipeHistoryUser) WriteUserHistories(inventory);
}

}  // namespace tarvex
