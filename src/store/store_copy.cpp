#include "store/store_copy.h"

#include <utility>

namespace tarvex {

StoreCopy::StoreCopy() : header_(State().header), keyedData_(State().keyedData) {
  const ModelState& state = State();
  for (size_t b = 0; b < state.blocks.size(); ++b)
    if (state.blocks[b]) blocks_[b] = std::make_unique<RecordBlock>(*state.blocks[b]);
}

void StoreCopy::PutBack() {
  ModelState& state = State();
  state.header = header_;
  state.blocks = std::move(blocks_);
  state.keyedData = std::move(keyedData_);
}

}  // namespace tarvex
