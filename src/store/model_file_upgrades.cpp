#include "store/model_file_upgrades.h"

#include <array>
#include <cstring>

#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/load_combo_record.h"
#include "store/model_state.h"
#include "store/record.h"
#include "store/record_store.h"
#include "store/store_counters.h"
#include "store/support_record.h"

namespace tarvex {
namespace {
namespace mh = model_header;

// Subtypes 1 and 9: the vector's second and third components move into the
// continuation record, which older files may lack. A damaged file's word may
// name a record that is no continuation (the support itself, a record of
// another kind): nothing is written into it.
void UpgradeSupportVector(int supportIndex) {
  namespace sr = support_record;
  namespace sc = support_continuation_record;
  RecordView support(GetRecord(supportIndex));
  int continuationIndex = support.Word(sr::kContinuation);
  if (continuationIndex == 0) {
    continuationIndex = AllocRecord();
    if (continuationIndex == 0) return;
    support = RecordView(GetRecord(supportIndex));
    support.SetWord(sr::kContinuation, static_cast<int16_t>(continuationIndex));
  } else if (uint8_t* named = GetRecord(continuationIndex); !named || RecordView(named).Type() != sc::kType) {
    return;
  }
  uint8_t* continuation = GetRecord(continuationIndex);
  if (!continuation) return;
  std::memcpy(continuation + sc::kVector1, support.Bytes() + sr::kVector0, kSupportFieldSize);
  std::memcpy(continuation + sc::kVector2, support.Bytes() + sr::kVector0, kSupportFieldSize);
}

}  // namespace

void UpgradeCombinationRecord() {
  namespace current = load_combo_record;
  namespace older_combo = older_load_combo_record;
  // A word naming a record of another type names no combinations: that
  // record belongs to something else and is left as it is.
  uint8_t* bytes = RecordOfType(ModelHeaderWord(mh::kLoadComboRecord), current::kRecordType);
  if (!bytes) return;
  RecordView record(bytes);
  int16_t flags = record.Word(current::kFlags);
  if (flags & current::kCurrentLayoutFlag) return;

  // The new entries overlap the old masks: take everything out first.
  uint8_t count = record.Byte(older_combo::kCount);
  std::array<int32_t, kMaxLoadCombinations> masks;
  for (int i = 0; i < kMaxLoadCombinations; ++i) masks[i] = ReadInt32(bytes + older_combo::CaseMask(i));

  record.SetByte(current::kCount, count);
  for (int i = 0; i < kMaxLoadCombinations; ++i) {
    WriteInt32(bytes + current::CaseMask(i), masks[i]);
    record.SetWord(current::FactorChain(i), 0);
  }
  record.SetWord(current::kFlags, static_cast<int16_t>(flags | current::kCurrentLayoutFlag));
}

void UpgradeElementRecords() {
  namespace sr = support_record;
  uint8_t* header = State().header.modelHeader.data();
  if (header[mh::kElementUpgradeDone] != 0) return;
  // The reader wrote the header back to the file before this point, so a model closed without
  // saving is upgraded again when next opened.
  header[mh::kElementUpgradeDone] = 1;

  // The list is walked at most once over every record, so a damaged link
  // cannot make it loop.
  const uint8_t* head = TypeListHeadForType(sr::kType);
  // A missing list head gives index 0, which skips the walk. The step limit is taken once, so
  // continuation records allocated on the way do not raise it.
  int index = head ? ReadWord(head) : 0;
  for (int steps = 0, records = RecordCount(); steps < records && index != 0; ++steps) {
    uint8_t* bytes = GetRecord(index);
    if (!bytes) break;
    RecordView record(bytes);
    int next = record.Word(record_common::kListNext);
    if (record.Type() == sr::kType) {
      uint8_t code = record.Byte(sr::kKindCode);
      if (code == sr::kCodeRigid || code == sr::kCodeInclined) UpgradeSupportVector(index);
      if (code == sr::kCodeGuide || code == sr::kCodeLinestop)
        std::memcpy(bytes + sr::kStiffness, "Rigid   ", 8);
    }
    // This link was read before the record was changed.
    index = next;
  }
}

}  // namespace tarvex
