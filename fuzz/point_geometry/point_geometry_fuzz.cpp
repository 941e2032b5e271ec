// Takes bytes as a small record store with its row index and runs the
// save's geometry on it twice: in the save's order, which skips repeated
// resolution walks, and in the literal order, which runs them all. Both
// must leave the same bytes; the geometry of a copy must leave the store as
// it was; nothing may read or write outside the store.
//
// Input: byte 0 the row count (below 64), byte 1 the settings (bits 0-1 the
// unit system 1 + n, bit 2 absolute coordinates), then a 16-bit record index
// per position, then the records, 80 bytes each, at most 64.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "geometry/literal_order.h"
#include "geometry/resolved_geometry.h"
#include "store/byte_order.h"
#include "store/header_layout.h"
#include "fuzz_state.h"
#include "fuzz_store.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "store/store_counters.h"
#include "support/store_snapshot.h"
#include "units/unit_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const fuzzing::FreshStateAfterInput freshState;
  int rows = data[0] % (fuzzing::kMaxFuzzPositions + 1);
  int system = 1 + (data[1] & 3);
  uint8_t* header = tarvex::State().header.modelHeader.data();
  tarvex::WriteWord(header + tarvex::model_header::kInputUnits, static_cast<int16_t>(system));
  tarvex::WriteWord(header + tarvex::model_header::kCoordAbsolute, (data[1] & 4) ? 1 : 0);
  tarvex::SelectUnitTables(system, system);
  size_t at = 2;
  at = fuzzing::LoadFuzzRowIndex(data, size, at, rows);
  fuzzing::LoadFuzzStore(data + at, size - std::min(size, at), 1);

  const tarvex::test::StoreSnapshot loaded = tarvex::test::StoreSnapshot::Take();
  tarvex::ResolveGeometryOfCopy();
  if (!(tarvex::test::StoreSnapshot::Take() == loaded)) std::abort();

  tarvex::test::GeometryInLiteralOrder();
  const tarvex::test::StoreSnapshot literal = tarvex::test::StoreSnapshot::Take();
  loaded.Restore();
  tarvex::test::GeometryInSaveOrder();
  if (!(tarvex::test::StoreSnapshot::Take() == literal)) std::abort();
  return 0;
}
