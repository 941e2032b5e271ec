#pragma once
// The load-combination record (store/load_combo_record.h) and the factor
// chains of its entries, read into and written from rows of factor cells.
// A factor chain is four continuation records linked through bytes 2-3;
// column k is field k mod 8 of its (k div 8)-th record.
#include <cstdint>

#include "store/record.h"
#include "tarvexpipedb/pipe_load_combo.h"
#include "translation/load_combinations/load_case_columns.h"

namespace tarvex {

using FactorCells = char[CLoadBuff::kColumns][CLoadBuff::kCellSize];

// The record that ModelHeader word 690 names when it is a load-combination
// record (type 61); null otherwise.
uint8_t* LoadCombinationRecord();
// A new record of type 61 in the current layout with the regenerate flag
// set, named by word 690; null when the store has none to give.
uint8_t* MakeLoadCombinationRecord();

// The combinations in use: byte 1, read as at most 12.
int StoredCombinationCount(RecordView record);
bool IsRegenerateFlagSet(RecordView record);
void SetRegenerateFlag(RecordView record, bool set);
uint32_t CaseMaskOf(RecordView record, int combination);
void SetCaseMask(RecordView record, int combination, uint32_t mask);
// Entry i becomes six zero bytes: no mask, no factor chain.
void ClearEntry(RecordView record, int combination);

// The factor text of a cell: at most 4 characters, never past its 5 bytes.
std::string CellText(const char* cell);
// Writes at most 4 characters of `text` and NULs up to the cell's end.
void SetCellText(char* cell, std::string_view text);

// The factor cells of entry i: four spaces in every cell, then the texts of
// its factor chain when it has one, else "1.00" in each column whose mask
// bit is set and that the counts show.
void ReadFactorCells(RecordView record, int combination, const CaseCounts& counts, FactorCells& cells);

// Writes the cells into entry i's factor chain, making four fresh continuation
// records when the entry has no sound chain of its own (one that is short,
// runs through a record of another type, or that an entry before it already
// uses), and rebuilds the entry's mask from the cells. False when the store
// could give no records for a new chain: the entry then has its mask but no
// chain.
bool WriteFactorCells(RecordView record, int combination, const FactorCells& cells);

// The case mask that a row of cells stands for: each cell that reads as a
// non-zero number (strictly) sets its column's bit; columns 1 to 3 and 4 to 6
// stand for the first pressure and thermal cases in use from that column's
// case on.
uint32_t CaseMaskOfCells(const FactorCells& cells);

}  // namespace tarvex
