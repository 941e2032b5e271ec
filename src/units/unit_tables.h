#pragma once
// The fixed unit tables and the process's current input and output tables.
#include "tarvexpipedb/pipe_units.h"

namespace tarvex {

bool IsUnitSystem(int system);

// Writes the fixed labels and factors of system (1 to 4) into units, whose
// label pointers must each name a 13-byte buffer. System 4 gets its start:
// the English table with every label padded with spaces to 12 characters.
void FillUnitSystem(UNITS& units, int system);

// Back to the fixed tables in all four systems of the singleton: undoes the
// custom units of the last model and the edits of configuration options.
void RestoreUnitTables();

// The current input and output tables become those of the two systems; a
// value outside 1 to 4 leaves that side's table as it was.
void SelectUnitTables(int input, int output);

// The factor of the quantity in the current input (input true) or output
// table, as it stands: 1 for a quantity without one or while no table is in
// use. CPipeUnits::GetUnitConvFactor is this after SynchUnits.
float CurrentUnitFactor(TarvexPipeDb::TarvexPipeUnitTypes type, bool input);

}  // namespace tarvex
