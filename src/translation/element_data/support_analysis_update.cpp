// UpdateAnalysisData's part of the element data: an analysis designs the
// supports of the undesigned kind and writes the vector it found into their
// records; the supports in hand take it from the re-read file.
#include <array>

#include "records/restraint_records.h"
#include "store/record_links.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "tarvexpipedb/pipe_row.h"
#include "translation/element_data/element_data_translation.h"

namespace tarvex {
namespace {

bool IsRowRecord(RecordView record) {
  return record.Type() == record_type::kPoint || record.Type() == record_type::kBendPoint;
}

// The record of a row slot when it is a support of the undesigned kind.
uint8_t* DesignedSupportRecord(RecordView rowRecord, size_t slot) {
  uint8_t* record = LinkedRecordOfType(rowRecord, row_links::kElementSlots[slot], support_record::kType);
  return record && RecordView(record).Byte(support_record::kKindCode) == support_record::kCodeUndesigned ? record
                                                                                                          : nullptr;
}

}  // namespace

void UpdateSupportAnalysisValues(int position, CObjectInventory& inventory) {
  uint8_t* rowRecord = GetRecord(RowIndexEntry(position));
  if (!rowRecord || !IsRowRecord(RecordView(rowRecord))) return;
  auto* row = dynamic_cast<const CPipeRow*>(inventory.GetObjectById(position, TarvexPipeDb::PipeRow));
  if (!row) return;
  for (size_t slot = 0; slot < row_links::kElementSlots.size(); ++slot) {
    uint8_t* record = DesignedSupportRecord(RecordView(rowRecord), slot);
    if (!record) continue;
    // Edits may have put another kind of item under the slot's id since the
    // open: only a support takes the vector.
    int32_t id = row->GetExtraDataId(static_cast<int>(slot) + 1);
    auto* support = dynamic_cast<CPipeSupport*>(inventory.GetObjectById(id, TarvexPipeDb::PipeExtraData));
    if (!support) continue;
    std::array<float, 3> vector = support->GetSupportVector();
    ReadSupportVector(RecordView(record), vector);
    support->SetSupportVector(vector);
    inventory.UpdatePipeObject(support);
  }
}

}  // namespace tarvex
