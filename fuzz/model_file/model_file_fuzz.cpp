// Feeds bytes through the model-file reader as the bytes of a model file,
// answering the prompt Yes and No in turn, then walks every record the store
// claims and writes what was taken as a save would, into memory. Nothing may
// read or write outside the blocks.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "fuzz_model_bytes.h"
#include "fuzz_state.h"
#include "store/byte_order.h"
#include "store/model_file.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/store_counters.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::WithoutSiblingLibraries();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::vector<uint8_t> saved;  // kept: its memory serves every input
  if (!fuzzing::ClaimsLittleBeyondItsBytes(data, size)) return 0;
  const fuzzing::FreshStateAfterInput freshState;
  fuzzing::AnswerYesAndNoInTurn();

  if (tarvex::ReadModelBytes(std::span(data, size), "model")) {
    unsigned sum = 0;
    for (int r = 1; r <= tarvex::RecordCount(); ++r) sum += tarvex::GetRecord(r)[0];
    int rows = tarvex::ReadWord(tarvex::State().header.rowIndexHeader.data());
    for (int p = 1; p <= rows; ++p) sum += tarvex::IsPointRowAt(p);
    tarvex::RebuildFreeList();
    if (tarvex::WriteModelBytes(saved)) sum += saved.back();
    if (sum == 0xFFFFFFFFu) std::abort();  // keeps the walk from being optimised away
  }
  return 0;
}
