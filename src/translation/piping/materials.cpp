// Materials: the material record and the continuation records of its
// tables, both ways. Rows share a material by its label.
#include <algorithm>
#include <cstring>

#include "records/continuation_record.h"
#include "records/material_record.h"
#include "records/piping_fields.h"
#include "records/record_fields.h"
#include "records/row_record.h"
#include "store/record_store.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_row.h"
#include "text/number_field.h"
#include "translation/piping/piping_translation.h"
#include "translation/piping/shared_records.h"

namespace tarvex {
namespace {

namespace mr = material_record;
namespace cont = continuation_record;

constexpr SharedRecordPlace kMaterialPlace{row_record::kMaterial, row_flags::kNewMaterial, mr::kType, mr::kLabel,
                                           mr::kLabelWidth, NumberedFamily::kMaterialLabel};

float TableEntry(const CPipeMaterial& material, mr::TableLink link, int k) {
  switch (link.table) {
    case mr::Table::kA: return material.GetTableA(k);
    case mr::Table::kB: return material.GetTableB(k);
    case mr::Table::kRow: return material.GetTable(link.row, k);
  }
  return 0.0f;
}

void SetTableEntry(CPipeMaterial& material, mr::TableLink link, int k, float value) {
  switch (link.table) {
    case mr::Table::kA: material.SetTableA(k, value); break;
    case mr::Table::kB: material.SetTableB(k, value); break;
    case mr::Table::kRow: material.SetTable(link.row, k, value); break;
  }
}

void ReadTable(RecordView record, mr::TableLink link, CPipeMaterial& material) {
  uint8_t* bytes = LinkedRecord(record, link.word);
  if (!bytes || RecordView(bytes).Type() != cont::kType) return;
  for (int k = 0; k < cont::kFieldCount; ++k)
    SetTableEntry(material, link, k, ReadBlankAllowedField(RecordView(bytes), cont::Field(k)));
}

// A table entry holds at most 7 characters and a NUL in its 9-byte field.
void WriteTableField(RecordView table, int offset, float value) {
  constexpr size_t kTableFieldSize = 8;
  char* field = reinterpret_cast<char*>(table.Bytes() + offset);
  std::memset(field, 0, cont::kFieldWidth);
  FormatNumberField(value, field, kTableFieldSize, false);
}

// The continuation record that the word names, a new one where it names
// none; then the table's eight entries.
void WriteTable(RecordView record, mr::TableLink link, const CPipeMaterial& material) {
  uint8_t* bytes = LinkedRecord(record, link.word);
  if (!bytes) bytes = TakeContinuationRecord(record, link.word);
  if (!bytes) return;
  RecordView table(bytes);
  table.SetType(cont::kType);
  for (int k = 0; k < cont::kFieldCount; ++k) WriteTableField(table, cont::Field(k), TableEntry(material, link, k));
}

// Frees the records of tables rows 2 and 3 and zeroes their words.
void DropUpperTables(RecordView record) {
  for (mr::TableLink link : mr::kUpperRows) {
    if (int index = record.Word(link.word)) FreeRecord(index);
    record.SetWord(link.word, 0);
  }
}

// The material code as text (cut to 8 characters without trailing spaces,
// the object's member too) or as a number field.
void WriteCode(CPipeMaterial& material, RecordView record) {
  if (!material.IsCodeText()) {
    WriteNumberField(record, mr::kCode, material.GetCodeValue());
    return;
  }
  std::string code = StoredMaterialCode(material);
  material.SetMaterialCode(code.c_str());
  record.SetText(mr::kCode, mr::kCodeWidth, code);
}

void FillMaterialRecord(CPipeMaterial& material, RecordView record) {
  record.SetText(mr::kMaterialType, mr::kMaterialTypeWidth,
                 std::string(material.GetMaterialType()).substr(0, mr::kMaterialTypeLength));
  WriteNumberField(record, mr::kDensity, material.GetDensity());
  WriteNumberField(record, mr::kPoissonRatio, material.GetPoissonRatio());
  WriteNumberField(record, mr::kValue156, material.GetValue156());
  record.SetFloat(mr::kBinaryValue, material.GetBinaryValue());
  bool noUpperTables = material.GetNoUpperTables() != 0;
  if (noUpperTables) DropUpperTables(record);
  for (mr::TableLink link : mr::kWriteOrder) WriteTable(record, link, material);
  if (!noUpperTables)
    for (mr::TableLink link : mr::kUpperRows) WriteTable(record, link, material);
  WriteCode(material, record);
}

// A new material record holding the stored label, at the front of the
// material list; 0 when the store can give no record.
int NewMaterialRecord(const std::string& stored) {
  int index = TakeRecord(mr::kType);
  if (!index) return 0;
  RecordView record(GetRecord(index));
  FillBlank(record, mr::kCode, mr::kCodeWidth);
  record.SetText(mr::kLabel, mr::kLabelWidth, stored.substr(0, mr::kLabelLength));
  LinkRecordToTypeList(index);
  return index;
}

}  // namespace

bool MaterialCodeIsNumber(int32_t pipingCode) { return pipingCode == 4 || pipingCode == 8 || pipingCode == 9; }

std::string StoredMaterialCode(const CPipeMaterial& material) {
  return WithoutTrailingSpaces(std::string(material.GetMaterialCode()).substr(0, mr::kCodeLength));
}

std::unique_ptr<CPipeMaterial> ReadMaterial(RecordView record, int32_t pipingCode) {
  auto material = std::make_unique<CPipeMaterial>();
  material->SetLabel(record.Text(mr::kLabel, mr::kLabelWidth).c_str());
  material->SetMaterialType(record.Text(mr::kMaterialType, mr::kMaterialTypeWidth).c_str());
  material->SetDensity(ReadNumberField(record, mr::kDensity));
  material->SetPoissonRatio(ReadNumberField(record, mr::kPoissonRatio));
  if (MaterialCodeIsNumber(pipingCode)) {
    material->SetCodeIsText(false);
    material->SetCodeValue(ReadBlankAllowedField(record, mr::kCode));
  } else {
    std::string code = WithoutTrailingSpaces(record.Text(mr::kCode, mr::kCodeWidth));
    material->SetMaterialName(code.c_str());
    material->SetMaterialCode(code.c_str());
  }
  material->SetNoUpperTables(record.Word(mr::kTableRow2) == 0 ? 1 : 0);
  material->SetValue156(ReadBlankAllowedField(record, mr::kValue156));
  material->SetBinaryValue(record.Float(mr::kBinaryValue));
  for (mr::TableLink link : mr::kReadOrder) ReadTable(record, link, *material);
  return material;
}

std::unique_ptr<CPipeMaterial> ReadRowMaterial(RecordView rowRecord, CPipeRow& row, PipingReadContext& context) {
  std::unique_ptr<CPipeMaterial> made;
  row.SetMaterialId(ReadSharedObject(rowRecord, kMaterialPlace, context.materials, made,
                                     [&](RecordView record, const std::string&) {
                                       return ReadMaterial(record, context.settings.pipingCode);
                                     }));
  return made;
}

void WriteMaterial(CPipeMaterial* material, RecordView rowRecord, PipingWriteContext& context) {
  const std::string stored =
      material ? context.materialLabels.For(*material) : std::string();
  WriteSharedRecord(
      rowRecord, kMaterialPlace, material ? stored.c_str() : nullptr, context.materialRecords,
      [&] { return NewMaterialRecord(stored); },
      [&](RecordView record) { FillMaterialRecord(*material, record); });
}

}  // namespace tarvex
