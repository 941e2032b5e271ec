// The element data hung from a row record's three slots: made into objects
// when a model is opened, written into fresh records when it is saved.
#include <cstring>
#include <memory>

#include "records/element_data_record.h"
#include "store/record_links.h"
#include "store/record_store.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_extra_data.h"
#include "tarvexpipedb/pipe_row.h"
#include "translation/element_data/element_data_kind.h"
#include "translation/element_data/element_data_translation.h"

namespace tarvex {
namespace {

constexpr int kSlots = static_cast<int>(row_links::kElementSlots.size());

int SlotOffset(int slot) { return row_links::kElementSlots[static_cast<size_t>(slot)]; }

// The row object numbers its slots 1 to 3.
int RowSlotNumber(int slot) { return slot + 1; }

}  // namespace

CPipeExtraData* WritableItem(const CObjectInventory& inventory, int32_t id) {
  if (id == 0) return nullptr;
  auto* item = dynamic_cast<CPipeExtraData*>(inventory.GetObjectById(id, TarvexPipeDb::PipeExtraData));
  return item && FindKindOfObject(*item) ? item : nullptr;
}

void LoadRowElementData(RecordView rowRecord, CPipeRow& row, ElementDataLoad& load) {
  for (int slot = 0; slot < kSlots; ++slot) {
    row.SetExtraDataId(RowSlotNumber(slot), 0);
    uint8_t* record = GetRecord(rowRecord.Word(SlotOffset(slot)));
    if (!record) continue;
    const ElementDataKind* kind = FindKindByRecordType(RecordView(record).Type());
    if (!kind) continue;
    std::unique_ptr<CPipeExtraData> item = kind->make();
    kind->read(RecordView(record), *item);
    int32_t id = load.nextId++;
    item->SetId(id);
    ReadElementDataName(RecordView(record), *item);
    if (load.inventory.AddObject(item.get())) {
      item.release();
      row.SetExtraDataId(RowSlotNumber(slot), id);
    }
  }
}

bool WriteElementDataRecord(CPipeExtraData& object, int owner, RecordView record) {
  const ElementDataKind* kind = FindKindOfObject(object);
  if (!kind) return false;
  record.SetType(static_cast<int8_t>(kind->recordType));
  record.SetWord(element_data_record::kOwner, static_cast<int16_t>(owner));
  if (kind->write(object, record)) WriteElementDataName(object.GetLabel(), record);
  return true;
}

void WriteRowElementData(const CPipeRow& row, int rowIndex, CObjectInventory& inventory) {
  uint8_t* rowRecord = GetRecord(rowIndex);
  if (!rowRecord) return;
  for (int slot = 0; slot < kSlots; ++slot) {
    RecordView(rowRecord).SetWord(SlotOffset(slot), 0);
    CPipeExtraData* item = WritableItem(inventory, row.GetExtraDataId(RowSlotNumber(slot)));
    if (!item) continue;
    int index = AllocRecord();
    uint8_t* record = GetRecord(index);
    if (!record) continue;
    RecordView(rowRecord).SetWord(SlotOffset(slot), static_cast<int16_t>(index));
    std::memset(record, 0, kRecordSize);
    WriteElementDataRecord(*item, rowIndex, RecordView(record));
    LinkRecordToTypeList(index);
  }
}

}  // namespace tarvex
