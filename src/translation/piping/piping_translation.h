#pragma once
// The translation of the piping geometry between the record store and the
// inventory: pipe rows, their definitions and materials, bend centres and
// comments. Reading runs once per RowIndexTable position while a model is
// opened; writing once per row and comment, in id order, while it is saved.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "store/record.h"
#include "translation/piping/label_index.h"
#include "translation/piping/shared_records.h"
#include "translation/piping/stored_labels.h"

class CObjectInventory;
class CPipeCenter;
class CPipeComment;
class CPipeDef;
class CPipeLoad;
class CPipeMaterial;
class CPipeRow;

namespace tarvex {
struct SaveLossScan;
class SaveLossList;
}  // namespace tarvex

namespace tarvex {

// The model's settings that the translation of definitions and materials
// depends on, taken from its settings objects.
struct PipingSettings {
  int32_t pipingCode = 0;          // CPipeGlobals: 4, 8 and 9 keep the material code as a number
  bool definitionExtras = false;   // CPipeCNF "bendschedule": the companion's extra text and value
};
PipingSettings PipingSettingsOf(const CObjectInventory& inventory);

// What reading keeps from one row position to the next. Definitions,
// materials and centres are numbered from 1 in the order rows first use them;
// a definition or material label met before gives its object again.
struct PipingReadContext {
  // Room for the labels of the model's rows.
  explicit PipingReadContext(PipingSettings settings = {});

  PipingSettings settings;
  SharedIds definitions;
  SharedIds materials;
  SharedIds loadCases;
  int32_t nextCentreId = 1;
  int32_t nextElementDataId = 1;  // one counter for every kind of element data
  LabelIndex lowestRowIds;  // row label -> lowest id of the rows read with it
};

// What writing keeps from one row to the next: the stored labels of the
// definitions, materials and load cases (stored_labels.h), their records by
// the name they hold, and for each row label the first row written with it
// and the last row of its repeated-label chain. Rows are written in id order.
struct PipingWriteContext {
  // Starts from the records already in the definition and material type
  // lists (none once the save has released them).
  explicit PipingWriteContext(PipingSettings settings);

  PipingSettings settings;
  StoredLabels definitionLabels;
  StoredLabels materialLabels;
  StoredLabels loadLabels;
  LabelIndex definitionRecords;  // name as the record holds it -> record index
  LabelIndex materialRecords;
  LabelIndex loadRecords;
  LabelIndex firstRowIds;        // row label -> the lowest row id written with it
  LabelIndex chainEnds;          // row label -> the last row id of its chain
};

// --- Rows (rows.cpp) ---

// The object of one RowIndexTable position: a comment, or a row with the
// definition, material, centre and element data it names, all added to the
// inventory.
void ReadRowOrComment(int position, CObjectInventory& inventory, PipingReadContext& context);
// The row record's own fields; rewrites feet-inch coordinate texts into plain
// numbers when the input units are metric.
std::unique_ptr<CPipeRow> ReadRow(RecordView record, PipingReadContext& context);
// The definition, material and load case that a row names, as a save writes
// them (each null when the row names none the inventory holds).
struct RowSharedObjects {
  CPipeDef* definition;
  CPipeMaterial* material;
  CPipeLoad* loadCase;
};
RowSharedObjects SharedObjectsOf(const CPipeRow& row, const CObjectInventory& inventory);
// Bytes 68-69 and 66-67 into the row's two analysis words.
void CopyAnalysisWords(RecordView record, CPipeRow& row);
// Copies the analysis words of the row record at a position into the row
// object of that id; nothing when either is missing.
void UpdateRowAnalysisWords(int position, CObjectInventory& inventory);
// Writes the row into the record at its position with the records of what it
// names. Answers the position, or 0 when the row could not be written.
int WriteRow(CPipeRow& row, CObjectInventory& inventory, PipingWriteContext& context);

// --- Stored labels (stored_label_plan.cpp) ---

// The stored labels that a save gives the definitions, materials and load
// cases of the inventory's rows, given as the save gives them.
struct StoredLabelPlan {
  StoredLabels definitions;
  StoredLabels materials;
  StoredLabels loadCases;
};
StoredLabelPlan PlanStoredLabels(const CObjectInventory& inventory);
// Keeps the whole labels of what the rows just written name in the model
// database, under their stored labels (whole_labels.h).
void KeepWholeLabels(const PipingWriteContext& context);

// --- Definitions (definitions.cpp) ---

// A definition from its record and companion record, id 0.
std::unique_ptr<CPipeDef> ReadDefinition(RecordView record, bool withExtras);
// The row's definition from the record its bytes 52-53 name: sets the row's
// defId and answers the definition when it is new (null when the row shares
// one read before, or names none).
std::unique_ptr<CPipeDef> ReadRowDefinition(RecordView rowRecord, CPipeRow& row, PipingReadContext& context);
// The definition record of a row (null: none), made at the first row that
// uses it and filled whenever it differs from the previous point row's.
void WriteDefinition(CPipeDef* definition, RecordView rowRecord, PipingWriteContext& context);

// Whether the save writes the size as a name (sizeText) rather than as the
// number nominalSize.
bool StoresSizeName(const CPipeDef& definition);
// The schedule as the record keeps it: 3 characters, no trailing spaces.
std::string StoredSchedule(const CPipeDef& definition);
// The nominal size that a size field's text reads back as (no value when blank).
float ReadNominalSize(const std::string& stored);

// --- Materials (materials.cpp) ---

std::unique_ptr<CPipeMaterial> ReadMaterial(RecordView record, int32_t pipingCode);
std::unique_ptr<CPipeMaterial> ReadRowMaterial(RecordView rowRecord, CPipeRow& row, PipingReadContext& context);
void WriteMaterial(CPipeMaterial* material, RecordView rowRecord, PipingWriteContext& context);
// The piping codes whose material code is a number (codeValue): 4, 8 and 9.
bool MaterialCodeIsNumber(int32_t pipingCode);
// The material code as the record keeps it: 8 characters, no trailing spaces.
std::string StoredMaterialCode(const CPipeMaterial& material);

// --- Centres (centres.cpp) ---

// "Long" for a text whose first letter is L or l, "Short" for S or s, any
// other text unchanged.
std::string NormaliseRadiusWord(std::string_view text);
// The centre of a centre record, labelled with its normalised radius word,
// which is also written back into the record.
std::unique_ptr<CPipeCenter> ReadCentre(RecordView centreRecord, int32_t id);
// The centre of a type-2 row record: sets the row's centerId and answers the
// new centre (null when the row has none).
std::unique_ptr<CPipeCenter> ReadRowCentre(RecordView rowRecord, CPipeRow& row, PipingReadContext& context);
// Fills the centre record from its row record and the centre's normalised
// label, which the centre (when there is one) takes too.
void WriteCentreRecord(CPipeCenter* center, RecordView rowRecord, RecordView centreRecord);

// --- Comments (comments.cpp) ---

std::unique_ptr<CPipeComment> ReadComment(RecordView record);
// Writes the comment into the record at its position. Answers the position,
// or 0 when the comment could not be written.
int WriteComment(const CPipeComment& comment);

// --- What a save cannot keep (row_losses.cpp, section_losses.cpp;
// objects/save_loss_scan.h) ---

// Rows and comments: positions, labels, kinds, coordinate texts,
// references to nothing, rows that hold nothing.
void FindRowLosses(const SaveLossScan& scan, SaveLossList& losses);
// What rows share: definitions, materials, load cases and centres no row
// names, their stored labels, and the members their records do not keep.
void FindSectionLosses(const SaveLossScan& scan, SaveLossList& losses);
}  // namespace tarvex
