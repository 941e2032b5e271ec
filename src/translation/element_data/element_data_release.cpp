// Releasing the old row and element-data records before a save: the saver
// writes every row and item anew into fresh records.
#include <array>

#include "records/element_data_fields.h"
#include "records/element_data_record.h"
#include "store/model_state.h"
#include "store/record_links.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "store/store_counters.h"
#include "translation/element_data/element_data_kind.h"
#include "translation/element_data/element_data_translation.h"

namespace tarvex {
namespace {

// The lists emptied before a save, in this order. Materials, definitions and
// load cases are written anew by their own writers.
constexpr std::array<int, 20> kReleasedListTypes = {12, 10, 11, 13, 36, 37, 38, 14, 16, 17,
                                                    15, 21, 22, 23, 24, 46, 25, 43, 44, 41};

// A material's continuation records in the order they are freed, which fixes
// the order in which the save takes them up again.
constexpr std::array<int, 7> kMaterialDependantsInReleaseOrder = {52, 54, 68, 70, 46, 48, 50};

void FreeLinkedRecords(RecordView record, std::span<const int> linkOffsets) {
  for (int offset : linkOffsets)
    if (int index = record.Word(offset)) FreeRecord(index);
}

// A record of a type list that is not element data goes with what belongs to it.
void FreeListedRecord(int index, RecordView record) {
  if (record.Type() == record_type::kDefinition) {
    if (int companion = record.GetSplitIndex()) FreeRecord(companion);
  } else if (record.Type() == record_type::kMaterial) {
    FreeLinkedRecords(record, kMaterialDependantsInReleaseOrder);
  }
  FreeRecord(index);
}

// Frees an item listed in a slot of the row record `owner`, when the item is
// that row's; clears the slot unless the item belongs to another row.
void ReleaseSlot(RecordView row, int slotOffset, int owner) {
  int index = row.Word(slotOffset);
  if (index == 0) return;
  uint8_t* item = GetRecord(index);
  if (item && !RecordView(item).IsFree()) {
    RecordView view(item);
    if (!IsElementDataRecordType(view.Type())) {
      FreeRecord(index);
    } else if (view.Word(element_data_record::kOwner) == owner) {
      FreeElementDataSubRecords(view);
      UnlinkRecordFromTypeList(index);
      FreeRecord(index);
    } else {
      return;
    }
  }
  row.SetWord(slotOffset, 0);
}

// The row record's own records: those of a bend and its element data.
void ReleaseRowRecord(int index) {
  uint8_t* record = GetRecord(index);
  if (!record) return;
  RecordView row(record);
  if (row.Type() == record_type::kBendPoint) FreeLinkedRecords(row, row_links::kBendRecords);
  if (row.Type() == record_type::kPoint || row.Type() == record_type::kBendPoint)
    for (int slot : row_links::kElementSlots) ReleaseSlot(row, slot, index);
}

}  // namespace

void FreeElementDataSubRecords(RecordView record) {
  if (!IsElementDataRecordType(record.Type())) return;
  FreeElementDataName(record);
  const ElementDataKind* kind = FindKindByRecordType(record.Type());
  if (!kind) return;
  for (int offset : kind->continuationLinks.Offsets()) {
    if (int index = record.Word(offset)) FreeRecord(index);
    record.SetWord(offset, 0);
  }
}

void ReleaseTypeList(uint8_t* headWord) {
  if (!headWord) return;
  int index = ReadWord(headWord);
  // Each step clears the links it leaves; the bound ends any cycle the
  // cleared links do not.
  for (int steps = 0; steps < RecordCount(); ++steps) {
    uint8_t* record = GetRecord(index);
    if (!record) break;
    RecordView view(record);
    int next = view.Word(element_data_record::kListNext);
    view.SetWord(element_data_record::kListPrev, 0);
    view.SetWord(element_data_record::kListNext, 0);
    if (IsElementDataRecordType(view.Type()))
      FreeElementDataSubRecords(view);
    else
      FreeListedRecord(index, view);
    index = next;
  }
  WriteWord(headWord, 0);
}

void ReleaseElementDataTypeLists() {
  for (int type : kReleasedListTypes) ReleaseTypeList(TypeListHeadForType(type));
}

void ReleaseRowRecords() {
  for (int position = 1; position <= RowCount(); ++position) {
    int entry = RowIndexEntry(position);
    if (entry == 0) continue;
    ReleaseRowRecord(entry);
    FreeRecord(entry);
    State().header.rowIndexTable[static_cast<size_t>(position)] = 0;
  }
}

void ReleaseStrayRecords() {
  for (int index = 1; index <= RecordCount(); ++index) {
    RecordView record(GetRecord(index));
    if (IsElementDataRecordType(record.Type())) {
      FreeElementDataSubRecords(record);
      FreeRecord(index);
    } else if (record.Type() == record_type::kMaterial || record.Type() == record_type::kDefinition ||
               record.Type() == record_type::kLoadCase) {
      FreeListedRecord(index, record);
    }
  }
}

}  // namespace tarvex
