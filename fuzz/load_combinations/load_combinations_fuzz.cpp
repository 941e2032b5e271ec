// Takes bytes as a small record store with its row index and a combination
// record, analyses the load cases of the rows, sets the combination table up
// as an open does, takes an edited table back as SetLoadBuff does and asks
// for the defaults again. Nothing may read or write outside the store, no
// walk may loop, and no factor chain may be written through a record that
// is not its own.
//
// Input: byte 0 the row count (below 64), byte 1 the record that ModelHeader
// word 690 names, byte 2 the seismic, wind, response and pitch counts (two
// bits each), byte 3 the piping code, then a 16-bit record index per
// position, then the records, 80 bytes each, at most 64. The last two bytes
// choose the second edit's cell: its combination (modulo 12) and its column
// (modulo 32). They are read as part of the records too, or of a part-record
// at the end, which the store leaves out. An edit in a late combination
// makes the table that long, and so costs a chain of records for each row.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz_state.h"
#include "fuzz_store.h"
#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "store/store_counters.h"
#include "tarvexpipedb/object_inventory.h"
#include "translation/family_steps.h"
#include "translation/load_combinations/load_case_analysis.h"
#include "translation/load_combinations/load_combinations.h"

namespace {

namespace mh = tarvex::model_header;


}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const fuzzing::FreshStateAfterInput freshState;
  const int rows = data[0] % (fuzzing::kMaxFuzzPositions + 1);
  tarvex::SetModelHeaderWord(mh::kLoadComboRecord, data[1]);
  tarvex::SetModelHeaderWord(mh::kSeismicCaseCount, data[2] & 3);
  tarvex::SetModelHeaderWord(mh::kWindCaseCount, (data[2] >> 2) & 3);
  tarvex::SetModelHeaderWord(mh::kResponseCaseCount, (data[2] >> 4) & 3);
  tarvex::SetModelHeaderWord(mh::kPitchCaseCount, (data[2] >> 6) & 3);
  tarvex::SetModelHeaderWord(mh::kPipingCode, data[3]);
  size_t at = 4;
  at = fuzzing::LoadFuzzRowIndex(data, size, at, rows);
  fuzzing::LoadFuzzStore(data + at, size - std::min(size, at), 4);

  CObjectInventory inventory;
  tarvex::SetUpLoadCombinations(inventory, false);
  CPipeLoadCombo* combo = tarvex::LoadCombinationObject(inventory, false);
  if (!combo) return 0;
  CLoadBuff buffer{};
  tarvex::CopyTableToBuffer(*combo, buffer);
  std::memcpy(buffer.factorCells[0][1], "0.505", CLoadBuff::kCellSize);  // no NUL in the cell
  const int combination = data[size - 2] % CLoadBuff::kCombinations;
  const int column = data[size - 1] % CLoadBuff::kColumns;
  std::memcpy(buffer.factorCells[combination][column], "2", 2);
  tarvex::TakeTableFromBuffer(*combo, buffer);
  tarvex::SetUpLoadCombinations(inventory, true);
  return 0;
}
