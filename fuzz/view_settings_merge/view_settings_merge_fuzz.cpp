// The merge of the view settings that another program saved into the model
// file on disk, fed arbitrary bytes as that file over a small store in hand.
// Whatever the file holds, the store must stay whole (every record up to its
// count in place), only records of the view-settings types may change, and
// the view settings must then load from it and write back into it.
//
// Input: one byte, the number of records of the store in hand (at most
// 32, filled from the input's next bytes, 80 each); the rest is the file.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "config/view_settings.h"
#include "fuzz_store.h"
#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/model_state.h"
#include "store/record.h"
#include "store/record_links.h"
#include "store/record_store.h"
#include "store/store_counters.h"
#include "tarvexpipedb/object_inventory.h"

namespace {

constexpr int kMaxRecordsInHand = 32;

// A file of more blocks takes the paths of one of this many, only with
// longer walks over the grown store; such inputs are passed over so that
// every input stays cheap.
constexpr int kMaxFileBlocks = 128;

// The block count of the file's ModelHeader, behind the version word and
// the header block's length word; 0 for a file too short to hold it.
int DeclaredBlockCount(const uint8_t* file, size_t size) {
  const size_t at = 4 + tarvex::model_header::kBlockCount;
  return at + 2 <= size ? tarvex::ReadWord(file + at) : 0;
}

bool IsViewSettingsRecord(const uint8_t* record) {
  const auto type = static_cast<int8_t>(record[tarvex::record_common::kType]);
  return type == tarvex::record_type::kViewSettingsD || type == tarvex::record_type::kViewSettingsE ||
         type == tarvex::record_type::kViewSettingsF;
}

// A record the merge added is free, the untyped first record of the last
// new block, or a view-settings record taken from the file.
bool IsNewRecordAsMade(const uint8_t* record) {
  const auto type = static_cast<int8_t>(record[tarvex::record_common::kType]);
  return type == tarvex::kFreeRecordType || type == 0 || IsViewSettingsRecord(record);
}

// Block by block rather than through GetRecord: a merge may grow the store
// to its largest, and this walk should not cost more than the merge.
void CheckStore(const std::vector<uint8_t>& before) {
  const int blocks = tarvex::BlockCount();
  if (blocks > tarvex::kMaxBlocks || tarvex::RecordCount() != blocks * tarvex::kRecordsPerBlock) std::abort();
  const size_t old = before.size() / tarvex::kRecordSize;
  if (static_cast<size_t>(tarvex::RecordCount()) < old) std::abort();
  for (int b = 1; b <= blocks; ++b) {
    const tarvex::RecordBlock* block = tarvex::State().blocks[static_cast<size_t>(b)].get();
    if (block == nullptr) std::abort();
    for (int slot = 0; slot < tarvex::kRecordsPerBlock; ++slot) {
      const size_t at = static_cast<size_t>((b - 1) * tarvex::kRecordsPerBlock + slot) * tarvex::kRecordSize;
      const uint8_t* record = block->data() + slot * tarvex::kRecordSize;
      if (at >= before.size() ? !IsNewRecordAsMade(record)
                              : std::memcmp(record, before.data() + at, tarvex::kRecordSize) != 0 &&
                                    !IsViewSettingsRecord(record))
        std::abort();
    }
  }
}

std::vector<uint8_t> StoreBytes() {
  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(tarvex::RecordCount()) * tarvex::kRecordSize);
  for (int index = 1; index <= tarvex::RecordCount(); ++index) {
    const uint8_t* record = tarvex::GetRecord(index);
    bytes.insert(bytes.end(), record, record + tarvex::kRecordSize);
  }
  return bytes;
}

// A fresh store: only the store and its counters take part here, and
// dropping the blocks costs a fraction of a whole ResetState per input.
void ClearStore() {
  static const bool reset = (tarvex::ResetState(), true);
  (void)reset;
  for (int b = 1; b <= tarvex::BlockCount(); ++b) tarvex::State().blocks[static_cast<size_t>(b)].reset();
  tarvex::SetBlockCount(0);
  tarvex::SetRecordCount(0);
  tarvex::SetFreeListHead(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t inHand = std::min<size_t>(data[0] % (kMaxRecordsInHand + 1) * tarvex::kRecordSize, size - 1);
  const size_t fileAt = 1 + inHand;
  if (DeclaredBlockCount(data + fileAt, size - fileAt) > kMaxFileBlocks) return 0;
  ClearStore();
  fuzzing::LoadFuzzStore(data + 1, inHand, 1);
  const std::vector<uint8_t> before = StoreBytes();

  std::istringstream file(std::string(reinterpret_cast<const char*>(data) + fileAt, size - fileAt));
  tarvex::MergeViewSettingsFromStream(file);
  CheckStore(before);

  CObjectInventory inventory;
  tarvex::LoadViewSettings(inventory);
  tarvex::WriteViewSettings(inventory);
  return 0;
}
