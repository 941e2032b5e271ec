// The load combinations. Not translated yet: the combination record keeps
// what it holds and no combination object is made.
#include "facade/family_steps.h"

namespace tarvex {

void ReadLoadCombinations(OpenContext&) {}

void WriteLoadCombinations(SaveContext&) {}

void SetUpLoadCombinations(CObjectInventory&, bool) {}

}  // namespace tarvex
