// Takes bytes as a small record store with its row index, translates every
// position into objects (rows with their definitions, materials, centres and
// element data; comments) and writes them back as a save does. Nothing may
// read or write outside the store or the row index, and no walk may loop.
//
// Input: byte 0 the row count (below 64), byte 1 the settings (bit 0 piping
// code 4, bit 1 "bendschedule"), then a 16-bit record index per position,
// then the records, 80 bytes each, at most 64.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "fuzz_state.h"
#include "fuzz_store.h"
#include "store/byte_order.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "store/store_counters.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_comment.h"
#include "tarvexpipedb/pipe_row.h"
#include "translation/element_data/element_data_translation.h"
#include "translation/piping/piping_translation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const fuzzing::FreshStateAfterInput freshState;
  int rows = data[0] % (fuzzing::kMaxFuzzPositions + 1);
  tarvex::PipingSettings settings{(data[1] & 1) ? 4 : 3, (data[1] & 2) != 0};
  size_t at = 2;
  at = fuzzing::LoadFuzzRowIndex(data, size, at, rows);
  fuzzing::LoadFuzzStore(data + at, size - std::min(size, at), 2);

  CObjectInventory inventory;
  tarvex::PipingReadContext read(settings);
  for (int p = 1; p <= tarvex::RowCount(); ++p) tarvex::ReadRowOrComment(p, inventory, read);
  for (int p = 1; p <= tarvex::RowCount(); ++p) tarvex::UpdateRowAnalysisWords(p, inventory);

  tarvex::ReleaseElementDataTypeLists();
  tarvex::ReleaseRowRecords();
  tarvex::PipingWriteContext write(settings);
  std::vector<CPipeObject*> objects(inventory.Begin(), inventory.End());
  for (CPipeObject* object : objects) {
    if (auto* row = dynamic_cast<CPipeRow*>(object)) tarvex::WriteRow(*row, inventory, write);
    if (auto* comment = dynamic_cast<CPipeComment*>(object)) tarvex::WriteComment(*comment);
  }
  return 0;
}
