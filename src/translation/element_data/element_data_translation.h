#pragma once
// The translation of element data between the record store and the
// inventory: the items hung from a row record's three slots, their name
// records, and the release of the old records before a save.
#include <array>
#include <cstdint>

#include "store/record.h"

class CObjectInventory;
class CPipeExtraData;
class CPipeObject;
class CPipeRow;

namespace tarvex {
struct SaveLossScan;
class SaveLossList;
}  // namespace tarvex

namespace tarvex {

// True for the element-data record types 10-17, 21-25, 36-38 and 46.
bool IsElementDataRecordType(int type);

// --- Name records (element_data_names.cpp) ---

// The name link at the kind's place; 0 for any other record, and for a
// support whose continuation record is missing.
int GetNameLink(RecordView record);
// Writes the name link at the kind's place (for a support only when its
// continuation record exists).
void SetNameLink(int index, RecordView record);
// The legacy name link, read as a signed byte (byte 75 of a support, byte 1
// of the other kinds, 0 for other records).
int GetLegacyNameLink(RecordView record);
// The label from a legacy name record, else from the name record, cut to 15
// characters; empty when neither is there.
void ReadElementDataName(RecordView record, CPipeObject& object);
// A non-empty text goes into a new name record that the record then names.
void WriteElementDataName(const char* text, RecordView record);
// Frees the name record and zeroes the link.
void FreeElementDataName(RecordView record);

// --- Releasing the old records before a save (element_data_release.cpp) ---

// Frees an element-data record's name record and continuation records,
// zeroing their links; the record itself stays.
void FreeElementDataSubRecords(RecordView record);
// Empties the type list at `headWord`: element-data records lose their
// sub-records (they are freed through their rows), any other record is freed
// with the records that belong to it.
void ReleaseTypeList(uint8_t* headWord);
// ReleaseTypeList on the lists of element data, materials, definitions and
// load cases, in the order the save relies on.
void ReleaseElementDataTypeLists();
// Frees every row record and the element data that it owns, and empties the
// row index.
void ReleaseRowRecords();
// After both releases: frees what a damaged file kept out of them (an item
// whose owner word names no row that lists it, a definition, material or
// load case that its type list does not reach), which would otherwise stay
// behind in the saved model beside the records written anew.
void ReleaseStrayRecords();

// --- The slots of one row (element_data_rows.cpp) ---

// What loading the element data of a model keeps from row to row.
struct ElementDataLoad {
  CObjectInventory& inventory;
  int32_t nextId = 1;  // ids run over the whole model, in row and slot order
};

// Makes the objects of the row record's three slots, adds them to the
// inventory and puts their ids in the row's slots.
void LoadRowElementData(RecordView rowRecord, CPipeRow& row, ElementDataLoad& load);
// The item that a row slot's id names, when it is of a catalogued kind (the
// save writes only those); null otherwise.
CPipeExtraData* WritableItem(const CObjectInventory& inventory, int32_t id);
// Writes each of the row's items into a fresh record listed in its slot of
// the row record at `rowIndex`; an id that names no catalogued item leaves
// the slot 0.
void WriteRowElementData(const CPipeRow& row, int rowIndex, CObjectInventory& inventory);
// Fills a zeroed record for the object's kind and stores its label; false
// (and nothing written) when the object is of no catalogued kind.
bool WriteElementDataRecord(CPipeExtraData& object, int owner, RecordView record);

// --- Restraints (restraints.cpp) ---

// The support's vector: [0] from the support record, [1] and [2] from its
// continuation record when the record names one; without it they keep the
// values they have.
void ReadSupportVector(RecordView support, std::array<float, 3>& vector);

// --- Analysis values (support_analysis_update.cpp) ---

// UpdateAnalysisData at one RowIndexTable position of the re-read file: each
// support record of the undesigned kind in the row record's slots gives its
// vector to the support that the row object of that id holds in the same
// slot, which the inventory then updates.
void UpdateSupportAnalysisValues(int position, CObjectInventory& inventory);

// --- What a save cannot keep (element_data_losses.cpp) ---

// Items no row names, texts longer than their fields, codes and flags their
// fields narrow, kinds outside their lists, members a kind does not keep.
void FindElementDataLosses(const SaveLossScan& scan, SaveLossList& losses);

}  // namespace tarvex
