// The dynamic load settings: the harmonic settings are read before the user
// tables, the others after them, once the model database is closed; each is
// written back by UpdateLoadObjects with its type.
#include "translation/family_steps.h"
#include "translation/settings/settings_translation.h"

namespace tarvex {

void ReadHarmonicStep(OpenContext& context) { ReadHarmonicSettings(context.inventory); }

void ReadDynamicSettings(OpenContext& context) {
  ReadSeismicSettings(context.inventory);
  ReadWindSettings(context.inventory);
  ReadResponseSettings(context.inventory);
  ReadHistoryLoadSettings(context.inventory);
  ReadPitchSettings(context.inventory);
}

void WriteDynamicSettings(CObjectInventory& inventory, TarvexPipeDb::TarvexPipeTypes type) {
  switch (type) {
    case TarvexPipeDb::PipeHarmonicUser: WriteHarmonicSettings(inventory); break;
    case TarvexPipeDb::PipeSeismic: WriteSeismicSettings(inventory); break;
    case TarvexPipeDb::PipeWind: WriteWindSettings(inventory); break;
    case TarvexPipeDb::PipeResponse: WriteResponseSettings(inventory); break;
    case TarvexPipeDb::PipeHistoryLoad: WriteHistoryLoadSettings(inventory); break;
    case TarvexPipeDb::PipePitch: WritePitchSettings(inventory); break;
    default: break;
  }
}

}  // namespace tarvex
