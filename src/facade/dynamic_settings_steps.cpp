// The dynamic load settings. Not translated yet: their records keep what
// they hold.
#include "facade/family_steps.h"

namespace tarvex {

void ReadDynamicSettings(OpenContext&) {}

void WriteDynamicSettings(CObjectInventory&, TarvexPipeDb::TarvexPipeTypes) {}

}  // namespace tarvex
