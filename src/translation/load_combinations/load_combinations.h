#pragma once
// The table of load combinations: its default combinations, built from the
// load cases the model uses while the table counts as a default table, and
// its exchange with the combination object and the callers' buffer.
#include "tarvexpipedb/pipe_load_combo.h"

class CObjectInventory;

namespace tarvex {

// While the combination record is missing (it is then made) or has its
// regenerate flag set, replaces its combinations by the defaults of the load
// cases in use and answers true; a user-edited table is left alone (false).
bool BuildDefaultCombinations();

// The combination object's table from the record and the analysed counts:
// factor cells, case flags, case counts, group positions and layout values.
// Entries past the record's count are cleared.
void RefreshLoadCombinationObject(CPipeLoadCombo& combo);

// The buffer from the object; answers its count.
int CopyTableToBuffer(const CPipeLoadCombo& combo, CLoadBuff& buffer);
// The buffer into the object and the record (when the model has one);
// answers whether any factor changed its value.
bool TakeTableFromBuffer(CPipeLoadCombo& combo, const CLoadBuff& buffer);

// The combination object of the inventory (type 29, id 999996), made when
// `make` is set and there is none; null when there is none.
CPipeLoadCombo* LoadCombinationObject(CObjectInventory& inventory, bool make);

}  // namespace tarvex
