// Reading material records and their tables into CPipeMaterial objects,
// shared by label.
#include <gtest/gtest.h>

#include "facade/piping_fixture.h"
#include "records/material_record.h"
#include "text/no_value.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
namespace mr = material_record;

using MaterialsRead = PipingStore;

TEST_F(MaterialsRead, FieldsComeFromTheRecord) {
  PutMaterialRecord(20, {.label = "CS",
                         .materialType = "NSTD",
                         .density = "0.283",
                         .poissonRatio = "",
                         .code = "A106 B  ",
                         .value156 = "",
                         .binaryValue = 2.5f});
  PutRowRecord(1, 10, {.material = 20});
  ReadModel();

  CPipeMaterial* material = Material(1);
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(Row(1)->GetMaterialId(), 1);
  EXPECT_STREQ(material->GetLabel(), "CS");
  EXPECT_STREQ(material->GetMaterialType(), "NSTD");
  EXPECT_EQ(material->GetDensity(), 0.283f);
  EXPECT_EQ(material->GetPoissonRatio(), 0.0f);  // blank reads as 0 here
  EXPECT_STREQ(material->GetMaterialCode(), "A106 B");
  EXPECT_STREQ(material->GetMaterialName(), "A106 B");
  EXPECT_TRUE(material->IsCodeText());
  EXPECT_TRUE(IsNoValue(material->GetValue156()));
  EXPECT_EQ(material->GetBinaryValue(), 2.5f);
  EXPECT_EQ(material->GetNoUpperTables(), 1);
  EXPECT_TRUE(IsNoValue(material->GetTableA(0)));
}

// Piping codes 4, 8 and 9 keep the material code as a number.
TEST_F(MaterialsRead, PipingCodesThatReadTheCodeAsANumber) {
  PutMaterialRecord(20, {.label = "CS", .code = "1012"});
  PutRowRecord(1, 10, {.material = 20});
  for (int code : {1, 3, 4, 5, 8, 9, 13}) {
    CObjectInventory read;
    PipingReadContext context({.pipingCode = code});
    ReadRowOrComment(1, read, context);
    auto* material = dynamic_cast<CPipeMaterial*>(read.GetObjectById(1, TarvexPipeDb::PipeMaterial));
    bool number = code == 4 || code == 8 || code == 9;
    EXPECT_EQ(material->IsCodeText(), !number) << code;
    EXPECT_EQ(material->GetCodeValue(), number ? 1012.0f : 0.0f) << code;
    EXPECT_STREQ(material->GetMaterialCode(), number ? "" : "1012") << code;
  }
}

TEST_F(MaterialsRead, ContinuationRecordsFillTheTables) {
  const std::pair<int, int> links[] = {{mr::kTableA, 30},    {mr::kTableB, 31},    {mr::kTableRow0, 32},
                                       {mr::kTableRow1, 33}, {mr::kTableRow2, 34}, {mr::kTableRow3, 35},
                                       {mr::kTableRow4, 36}, {mr::kTableRow5, 37}, {mr::kTableRow6, 38}};
  MaterialFields fields{.label = "M"};
  for (auto [word, table] : links) {
    fields.tables.push_back({word, table});
    std::vector<std::string> numbers;
    for (int k = 0; k < 8; ++k) numbers.push_back(k == 7 ? "" : std::to_string(table * 10 + k));
    PutContinuationRecord(table, numbers);
  }
  PutMaterialRecord(20, fields);
  PutRowRecord(1, 10, {.material = 20});
  ReadModel();

  CPipeMaterial* material = Material(1);
  EXPECT_EQ(material->GetNoUpperTables(), 0);
  EXPECT_EQ(material->GetTableA(0), 300.0f);
  EXPECT_EQ(material->GetTableB(6), 316.0f);
  EXPECT_TRUE(IsNoValue(material->GetTableB(7)));
  for (int row = 0; row < 7; ++row) EXPECT_EQ(material->GetTable(row, 1), (32 + row) * 10 + 1.0f) << row;
}

TEST_F(MaterialsRead, ATableWordNamingNoContinuationRecordLeavesTheDefaults) {
  Put(30, 41);
  PutMaterialRecord(20, {.label = "M", .tables = {{mr::kTableA, 30}, {mr::kTableB, 700}}});
  PutRowRecord(1, 10, {.material = 20});
  ReadModel();
  EXPECT_TRUE(IsNoValue(Material(1)->GetTableA(0)));
  EXPECT_TRUE(IsNoValue(Material(1)->GetTableB(0)));
}

TEST_F(MaterialsRead, RowsShareAMaterialByLabelWithItsOwnCounter) {
  PutDefinitionRecord(19, {.label = "1"});
  PutMaterialRecord(20, {.label = "cs"});
  PutMaterialRecord(21, {.label = "SS"});
  PutMaterialRecord(22, {.label = "CS"});
  PutRowRecord(1, 10, {.definition = 19, .material = 21});
  PutRowRecord(2, 11, {.definition = 19, .material = 20});
  PutRowRecord(3, 12, {.definition = 19, .material = 22});
  ReadModel();
  EXPECT_EQ(inventory.GetCountByType(TarvexPipeDb::PipeMaterial), 2);
  EXPECT_EQ(Row(1)->GetMaterialId(), 1);
  EXPECT_EQ(Row(2)->GetMaterialId(), 2);
  EXPECT_EQ(Row(3)->GetMaterialId(), 2);
  EXPECT_STREQ(Material(1)->GetLabel(), "SS");
  EXPECT_EQ(Row(3)->GetDefId(), 1);
}

}  // namespace
