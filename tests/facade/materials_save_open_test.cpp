// Materials through the facade: fields, tables and the material code.
#include <gtest/gtest.h>

#include "facade/piping_model.h"
#include "tarvexpipedb/pipe_globals.h"
#include "text/no_value.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
using MaterialsSaveOpen = PipingModelTest;

CPipeMaterial* FillTables(CPipeMaterial* material) {
  for (int k = 0; k < 8; ++k) {
    material->SetTableA(k, 70.0f + 100 * k);
    material->SetTableB(k, 2.9e7f - k * 1e5f);
    for (int row = 0; row < 7; ++row) material->SetTable(row, k, 0.5f * row + k);
  }
  return material;
}

TEST_F(MaterialsSaveOpen, FieldsAndTablesComeBack) {
  CPipeMaterial* material = FillTables(Add<CPipeMaterial>(4, "CS"));
  material->SetMaterialType("A53");
  material->SetDensity(0.283f);
  material->SetPoissonRatio(0.29f);
  material->SetMaterialCode("A106 B");
  material->SetValue156(12.5f);
  material->SetBinaryValue(-3.25f);
  material->SetNoUpperTables(0);
  AddRow(1, "A", "From")->SetMaterialId(4);
  SaveAndReopen();

  CPipeMaterial* back = Material(1);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Row(1)->GetMaterialId(), 1);
  EXPECT_STREQ(back->GetMaterialType(), "A53");
  EXPECT_EQ(back->GetDensity(), 0.283f);
  EXPECT_EQ(back->GetPoissonRatio(), 0.29f);
  EXPECT_STREQ(back->GetMaterialCode(), "A106 B");
  EXPECT_STREQ(back->GetMaterialName(), "A106 B");
  EXPECT_EQ(back->GetValue156(), 12.5f);
  EXPECT_EQ(back->GetBinaryValue(), -3.25f);
  EXPECT_EQ(back->GetNoUpperTables(), 0);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(back->GetTableA(k), 70.0f + 100 * k);
    EXPECT_FLOAT_EQ(back->GetTableB(k), 2.9e7f - k * 1e5f);
    for (int row = 0; row < 7; ++row) EXPECT_EQ(back->GetTable(row, k), 0.5f * row + k) << row << " " << k;
  }
}

TEST_F(MaterialsSaveOpen, NoUpperTablesLeavesRowsTwoAndThreeWithoutValues) {
  FillTables(Add<CPipeMaterial>(1, "CS"))->SetNoUpperTables(1);
  AddRow(1, "A", "From")->SetMaterialId(1);
  SaveAndReopen();
  CPipeMaterial* back = Material(1);
  EXPECT_EQ(back->GetNoUpperTables(), 1);
  EXPECT_TRUE(IsNoValue(back->GetTable(2, 0)));
  EXPECT_TRUE(IsNoValue(back->GetTable(3, 7)));
  EXPECT_EQ(back->GetTable(4, 1), 3.0f);
}

// With piping codes 4, 8 and 9 the material code is a number.
TEST_F(MaterialsSaveOpen, PipingCodeFourKeepsTheCodeAsANumber) {
  Globals(db)->SetPipingCode(4);
  CPipeMaterial* material = Add<CPipeMaterial>(1, "CS");
  material->SetCodeIsText(false);
  material->SetCodeValue(1012.0f);
  AddRow(1, "A", "From")->SetMaterialId(1);
  SaveAndReopen();
  EXPECT_EQ(Globals(db)->GetPipingCode(), 4);
  EXPECT_FALSE(Material(1)->IsCodeText());
  EXPECT_EQ(Material(1)->GetCodeValue(), 1012.0f);
  EXPECT_STREQ(Material(1)->GetMaterialCode(), "");
}

// Materials whose labels differ only in case stay two materials; ids follow
// the rows' first use.
TEST_F(MaterialsSaveOpen, RowsKeepTheirMaterialWhateverTheCaseOfItsLabel) {
  Add<CPipeMaterial>(1, "ss")->SetDensity(0.29f);
  Add<CPipeMaterial>(2, "SS")->SetDensity(0.3f);
  Add<CPipeMaterial>(3, "CS");
  const int materials[] = {3, 1, 2, 3, 3};
  for (int id = 1; id <= 5; ++id) AddRow(id, "P")->SetMaterialId(materials[id - 1]);
  SaveAndReopen();
  EXPECT_EQ(Objects().GetCountByType(PipeMaterial), 3);
  const int ids[] = {1, 2, 3, 1, 1};
  const bool restated[] = {true, true, true, true, false};
  for (int id = 1; id <= 5; ++id) {
    EXPECT_EQ(Row(id)->GetMaterialId(), ids[id - 1]) << id;
    EXPECT_EQ(Row(id)->IsNewMaterial(), restated[id - 1]) << id;
  }
  EXPECT_STREQ(Material(2)->GetLabel(), "ss");
  EXPECT_STREQ(Material(3)->GetLabel(), "SS");
  EXPECT_EQ(Material(2)->GetDensity(), 0.29f);
  EXPECT_EQ(Material(3)->GetDensity(), 0.3f);
}

}  // namespace
}  // namespace tarvex::test
