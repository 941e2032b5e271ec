// Writing CPipeMaterial objects into material records and the continuation
// records of their tables.
#include <gtest/gtest.h>

#include <string>

#include "facade/piping_fixture.h"
#include "records/element_data_record.h"
#include "records/material_record.h"
#include "store/byte_order.h"
#include "text/no_value.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
namespace mr = material_record;
namespace rr = row_record;
namespace cont = continuation_record;

class MaterialsWrite : public PipingStore {
 protected:
  CPipeMaterial* AddMaterial(int id, const char* label) {
    CPipeMaterial* material = Add<CPipeMaterial>(id, label);
    for (int k = 0; k < 8; ++k) {
      material->SetTableA(k, 100.0f + k);
      material->SetTableB(k, 200.0f + k);
      for (int row = 0; row < 7; ++row) material->SetTable(row, k, 1000.0f * (row + 1) + k);
    }
    return material;
  }
  RecordView Record(int position = 1) { return At(RowAt(position).Word(rr::kMaterial)); }
  // The table that the word names, checked entry by entry.
  void ExpectTable(int word, float first) {
    RecordView table = At(Record().Word(word));
    EXPECT_EQ(table.Type(), cont::kType) << "word " << word;
    for (int k = 0; k < 8; ++k)
      EXPECT_EQ(table.Text(cont::Field(k), 9), std::to_string(static_cast<int>(first) + k)) << "word " << word;
  }
};

TEST_F(MaterialsWrite, RecordLayout) {
  CPipeMaterial* material = AddMaterial(1, "CS");
  material->SetMaterialType("NSTD");
  material->SetDensity(0.283f);
  material->SetPoissonRatio(0.3f);
  material->SetValue156(NoValue());
  material->SetBinaryValue(2.5f);
  material->SetMaterialCode("A106 B GRADE");
  material->SetNoUpperTables(0);
  AddRow(1, "P")->SetMaterialId(1);
  WriteModel();

  RecordView record = Record();
  EXPECT_EQ(record.Type(), mr::kType);
  EXPECT_EQ(ReadWord(TypeListHeadForType(mr::kType)), RowAt(1).Word(rr::kMaterial));
  EXPECT_EQ(BytesOf(record, mr::kLabel, 4), std::string("CS\0\0", 4));
  EXPECT_EQ(BytesOf(record, mr::kMaterialType, 4), std::string("NST\0", 4));
  EXPECT_EQ(BytesOf(record, mr::kDensity, 9), NulPadded("0.283"));
  EXPECT_EQ(BytesOf(record, mr::kPoissonRatio, 9), NulPadded("0.3"));
  EXPECT_EQ(BytesOf(record, mr::kValue156, 9), std::string(8, ' ') + '\0');
  EXPECT_EQ(record.Float(mr::kBinaryValue), 2.5f);
  EXPECT_EQ(record.Word(mr::kZeroWord), 0);
  // The code is cut to 8 characters without trailing spaces, the object's too.
  EXPECT_EQ(BytesOf(record, mr::kCode, 9), NulPadded("A106 B G"));
  EXPECT_STREQ(material->GetMaterialCode(), "A106 B G");
  ExpectTable(mr::kTableA, 100);
  ExpectTable(mr::kTableB, 200);
  const int rows[] = {mr::kTableRow0, mr::kTableRow1, mr::kTableRow2, mr::kTableRow3,
                      mr::kTableRow4, mr::kTableRow5, mr::kTableRow6};
  for (int row = 0; row < 7; ++row) ExpectTable(rows[row], 1000.0f * (row + 1));
  EXPECT_NE(RowAt(1).Word(rr::kFlags) & row_flags::kNewMaterial, 0);
}

TEST_F(MaterialsWrite, NoUpperTablesLeavesRowsTwoAndThreeOut) {
  AddMaterial(1, "CS")->SetNoUpperTables(1);
  AddRow(1, "P")->SetMaterialId(1);
  WriteModel();
  EXPECT_EQ(Record().Word(mr::kTableRow2), 0);
  EXPECT_EQ(Record().Word(mr::kTableRow3), 0);
  ExpectTable(mr::kTableRow4, 5000);
}

TEST_F(MaterialsWrite, ACodeKeptAsANumberIsANumberField) {
  CPipeMaterial* material = AddMaterial(1, "CS");
  material->SetCodeIsText(false);
  material->SetCodeValue(1012.0f);
  material->SetMaterialCode("ignored");
  AddRow(1, "P")->SetMaterialId(1);
  WriteModel();
  EXPECT_EQ(BytesOf(Record(), mr::kCode, 9), OverBlank("1012"));
}

// Table entries hold at most 7 characters and a NUL.
TEST_F(MaterialsWrite, TableEntriesAreShortNumbers) {
  CPipeMaterial* material = AddMaterial(1, "CS");
  material->SetTableA(0, 12345678.0f);
  material->SetTableA(1, NoValue());
  material->SetTableA(2, 0.0f);
  material->SetTableA(3, 1234567.0f);
  AddRow(1, "P")->SetMaterialId(1);
  WriteModel();
  RecordView table = At(Record().Word(mr::kTableA));
  EXPECT_EQ(BytesOf(table, cont::Field(0), 9), NulPadded("1.23e+7"));
  EXPECT_EQ(BytesOf(table, cont::Field(1), 9), std::string(7, ' ') + std::string(2, '\0'));
  EXPECT_EQ(BytesOf(table, cont::Field(2), 9), NulPadded("0"));
  EXPECT_EQ(BytesOf(table, cont::Field(3), 9), NulPadded("1234567"));
}

TEST_F(MaterialsWrite, RowsShareOneRecordAndRestateItWhenItChanges) {
  AddMaterial(1, "CS");
  AddMaterial(2, "SS");
  const int materials[] = {1, 1, 2, 1};
  for (int id = 1; id <= 4; ++id) AddRow(id, "P")->SetMaterialId(materials[id - 1]);
  WriteModel();
  EXPECT_EQ(RowAt(4).Word(rr::kMaterial), RowAt(1).Word(rr::kMaterial));
  EXPECT_EQ(CountTypeList(ReadWord(TypeListHeadForType(mr::kType))), 2);
  const bool restated[] = {true, false, true, true};
  for (int id = 1; id <= 4; ++id)
    EXPECT_EQ((RowAt(id).Word(rr::kFlags) & row_flags::kNewMaterial) != 0, restated[id - 1]) << id;
}

}  // namespace
