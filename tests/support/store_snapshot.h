#pragma once
// Every byte of the process's header blocks and records, to compare a store
// before and after or put it back.
#include <algorithm>
#include <cstring>
#include <vector>

#include "store/model_state.h"

namespace tarvex::test {

// Every byte of the header blocks and the records.
struct StoreSnapshot {
  HeaderBlocks header;
  std::vector<uint8_t> records;

  static StoreSnapshot Take() {
    StoreSnapshot snapshot{State().header, {}};
    for (const auto& block : State().blocks)
      if (block) snapshot.records.insert(snapshot.records.end(), block->begin(), block->end());
    return snapshot;
  }
  void Restore() const {
    State().header = header;
    size_t at = 0;
    for (auto& block : State().blocks)
      if (block) {
        std::copy_n(records.begin() + static_cast<std::ptrdiff_t>(at), block->size(), block->begin());
        at += block->size();
      }
  }
  bool operator==(const StoreSnapshot& other) const {
    return header.modelHeader == other.header.modelHeader && header.rowIndexHeader == other.header.rowIndexHeader &&
           header.rowIndexTable == other.header.rowIndexTable && header.auxiliaryBlock == other.header.auxiliaryBlock &&
           records == other.records;
  }
};

}  // namespace tarvex::test
