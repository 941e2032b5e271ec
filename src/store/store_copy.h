#pragma once
// A copy of what the process holds of the model in hand besides its
// objects: the header blocks, the record blocks and the keyed data. Put
// back, the model in hand is again byte for byte as it was when the copy
// was made, whatever was written, allocated or freed meanwhile.
#include <array>
#include <memory>

#include "store/model_state.h"

namespace tarvex {

class StoreCopy {
 public:
  StoreCopy();
  // Makes the copy the model in hand's; a copy is put back once.
  void PutBack();

 private:
  HeaderBlocks header_;
  std::array<std::unique_ptr<RecordBlock>, kMaxBlocks + 1> blocks_;
  ModelValues keyedData_;
};

}  // namespace tarvex
