// Takes bytes as the ModelHeader words of the user tables and the dynamic
// load settings and a small record store, reads every settings object as an
// open does (no model database: the functions come from their records),
// writes them back as a save does and reads them again. Nothing may read or
// write outside the store, and no walk over the chains may loop.
//
// Input: a 16-bit value for each header word of kWords, then the records,
// 80 bytes each, at most 64.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "fuzz_state.h"
#include "fuzz_store.h"
#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/store_counters.h"
#include "tarvexpipedb/object_inventory.h"
#include "translation/settings/settings_translation.h"

namespace {

namespace sh = tarvex::settings_header;

constexpr int kWords[] = {
    tarvex::model_header::kSeismicCaseCount, tarvex::model_header::kWindCaseCount, tarvex::model_header::kResponseCaseCount, sh::kSeismicCases[0], sh::kSeismicCases[1],
    sh::kSeismicCases[2], sh::kWindCases[0], sh::kWindCases[1], sh::kWindCases[2], sh::kWindProfileFirst,
    sh::kWindProfileSecond, sh::kWindOption, sh::kResponseCases[0], sh::kResponseCases[1], sh::kResponseCases[2],
    824, 826, 828, 830, 832, 834, 842, 844, 846, sh::kHistoryLoadValues, sh::kHistoryLoadFactors,
    sh::kHistoryFunctions, sh::kHarmonicValues, sh::kHarmonicRealTable1, sh::kHarmonicRealTable2,
    sh::kHarmonicIntegerTables, sh::kUserSpectra, sh::kPitchValues, sh::kPitchCases, sh::kPitchFlag1,
    sh::kPitchFlag2, tarvex::model_header::kAnalysisByte850};

void ReadAll(CObjectInventory& inventory) {
  tarvex::ReadHarmonicSettings(inventory);
  tarvex::ReadUserSpectra(inventory);
  tarvex::ReadUserHistories(inventory);
  tarvex::ReadSeismicSettings(inventory);
  tarvex::ReadWindSettings(inventory);
  tarvex::ReadResponseSettings(inventory);
  tarvex::ReadHistoryLoadSettings(inventory);
  tarvex::ReadPitchSettings(inventory);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzzing::FreshStateAfterInput freshState;
  size_t at = 0;
  for (int word : kWords) {
    if (at + 2 > size) break;
    std::memcpy(tarvex::State().header.modelHeader.data() + word, data + at, 2);
    at += 2;
  }
  fuzzing::LoadFuzzStore(data + std::min(size, at), size - std::min(size, at), 2);

  CObjectInventory inventory;
  ReadAll(inventory);
  tarvex::CollectUnreachableRecords();
  tarvex::RebuildFreeList();
  tarvex::WriteSeismicSettings(inventory);
  tarvex::WriteWindSettings(inventory);
  tarvex::WritePitchSettings(inventory);
  tarvex::WriteHarmonicSettings(inventory);
  tarvex::WriteUserSpectra(inventory);
  tarvex::WriteResponseSettings(inventory);
  tarvex::WriteUserHistories(inventory);
  tarvex::WriteHistoryLoadSettings(inventory);
  CObjectInventory again;
  ReadAll(again);
  return 0;
}
