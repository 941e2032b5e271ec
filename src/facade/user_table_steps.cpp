// User spectra and time-history functions. Not translated yet: their
// records keep what they hold.
#include "facade/family_steps.h"

namespace tarvex {

void ReadUserTables(OpenContext&) {}

void WriteUserTables(CObjectInventory&, TarvexPipeDb::TarvexPipeTypes) {}

}  // namespace tarvex
