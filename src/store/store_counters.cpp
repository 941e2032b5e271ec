#include "store/store_counters.h"

#include <algorithm>

#include "store/byte_order.h"
#include "store/model_state.h"

namespace tarvex {

void RaiseModelChangeCount() {
  SetModelHeaderWord(model_header::kChangeCount, static_cast<int16_t>(ModelHeaderWord(model_header::kChangeCount) + 1));
}

int FreeListHead() { return ModelHeaderWord(model_header::kFreeListHead); }

void SetRecordCount(int count) { SetModelHeaderWord(model_header::kRecordCount, static_cast<int16_t>(count)); }

void SetBlockCount(int count) { SetModelHeaderWord(model_header::kBlockCount, static_cast<int16_t>(count)); }

void SetFreeListHead(int index) { SetModelHeaderWord(model_header::kFreeListHead, static_cast<int16_t>(index)); }

}  // namespace tarvex
