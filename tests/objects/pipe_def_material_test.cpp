#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "objects/model_class_checks.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_material.h"
#include "text/no_value.h"

namespace {

using model_class_checks::ExpectCopiesEveryMember;
using model_class_checks::ExpectSameAsCases;
using model_class_checks::ExpectSameFloat;
using tarvex::NoValue;

// --- CPipeDef ---

CPipeDef FilledDef() {
  CPipeDef d;
  d.SetId(3);
  d.SetLabel("LBL");
  d.SetNominalSize(6.0f);
  for (int i = 0; i < CPipeDef::kDefValueCount; ++i) d.SetDefValue(i, 10.0f + i);
  d.SetCompanionValue(0.5f);
  d.SetExtraValue(0.25f);
  d.SetIsNamedSize(0);
  d.SetSizeText("6\"");
  d.SetSchedule("40");
  d.SetExtraText("XT");
  return d;
}

TEST(PipeDef, DefaultsHoldNoValues) {
  CPipeDef d;
  EXPECT_EQ(d.GetType(), TarvexPipeDb::PipeDef);
  EXPECT_TRUE(std::isnan(d.GetNominalSize()));
  for (int i = 0; i < CPipeDef::kDefValueCount; ++i) EXPECT_TRUE(std::isnan(d.GetDefValue(i))) << i;
  EXPECT_TRUE(std::isnan(d.GetCompanionValue()));
  EXPECT_TRUE(std::isnan(d.GetExtraValue()));
  EXPECT_EQ(d.IsNamedSize(), 1);
  EXPECT_STREQ(d.GetSizeText(), "");
  EXPECT_STREQ(d.GetSchedule(), "");
  EXPECT_STREQ(d.GetExtraText(), "");
  // Its floats are compared by value, so the default is not the same as itself.
  EXPECT_FALSE(d.IsSameAs(d));
}

void ExpectSameDefMembers(const CPipeDef& c, const CPipeDef& s) {
  ExpectSameFloat(c.GetNominalSize(), s.GetNominalSize());
  for (int i = 0; i < CPipeDef::kDefValueCount; ++i) ExpectSameFloat(c.GetDefValue(i), s.GetDefValue(i));
  ExpectSameFloat(c.GetCompanionValue(), s.GetCompanionValue());
  ExpectSameFloat(c.GetExtraValue(), s.GetExtraValue());
  EXPECT_EQ(c.IsNamedSize(), s.IsNamedSize());
  EXPECT_STREQ(c.GetSizeText(), s.GetSizeText());
  EXPECT_STREQ(c.GetSchedule(), s.GetSchedule());
  EXPECT_STREQ(c.GetExtraText(), s.GetExtraText());
}

TEST(PipeDef, CopiesEveryMember) { ExpectCopiesEveryMember<CPipeDef>(FilledDef(), ExpectSameDefMembers); }

TEST(PipeDef, ConstructorFromPointerLeavesExtraFieldsAndNamedSizeAtDefaults) {
  const CPipeDef source = FilledDef();
  const CPipeDef d(&source);
  EXPECT_EQ(d.GetType(), TarvexPipeDb::PipeDef);
  EXPECT_EQ(d.GetId(), 3);
  EXPECT_STREQ(d.GetLabel(), "LBL");
  EXPECT_STREQ(d.GetSchedule(), "40");
  EXPECT_STREQ(d.GetSizeText(), "6\"");
  EXPECT_EQ(d.GetNominalSize(), 6.0f);
  for (int i = 0; i < CPipeDef::kDefValueCount; ++i) EXPECT_EQ(d.GetDefValue(i), 10.0f + i) << i;
  EXPECT_EQ(d.GetCompanionValue(), 0.5f);

  EXPECT_TRUE(std::isnan(d.GetExtraValue()));
  EXPECT_EQ(d.IsNamedSize(), 1);
  EXPECT_STREQ(d.GetExtraText(), "");
}

TEST(PipeDef, ConstructorFromNullPointerGivesABareObject) {
  const CPipeDef d(static_cast<const CPipeDef*>(nullptr));
  EXPECT_EQ(d.GetType(), 0);
  EXPECT_EQ(d.GetId(), 0);
  EXPECT_STREQ(d.GetLabel(), "");
  ExpectSameDefMembers(d, CPipeDef());
}

TEST(PipeDef, SameAsComparesEveryFloatByValue) {
  ExpectSameAsCases<CPipeDef>(FilledDef(), {
      {"nominalSize", [](CPipeDef& d) { d.SetNominalSize(8.0f); }, false},
      {"first defValue", [](CPipeDef& d) { d.SetDefValue(0, 1.0f); }, false},
      {"last defValue", [](CPipeDef& d) { d.SetDefValue(5, 1.0f); }, false},
      {"a defValue without a value", [](CPipeDef& d) { d.SetDefValue(2, NoValue()); }, false},
      {"companionValue", [](CPipeDef& d) { d.SetCompanionValue(0.75f); }, false},
      {"extraValue", [](CPipeDef& d) { d.SetExtraValue(NoValue()); }, false},
      {"isNamedSize", [](CPipeDef& d) { d.SetIsNamedSize(1); }, false},
      {"sizeText", [](CPipeDef& d) { d.SetSizeText("8\""); }, false},
      {"schedule in another case", [](CPipeDef& d) { d.SetSchedule("40s"); }, false},
      {"extraText", [](CPipeDef& d) { d.SetExtraText("xt"); }, false},
  });
}

TEST(PipeDef, ZeroSignDoesNotMatterInDefValues) {
  CPipeDef a = FilledDef(), b = FilledDef();
  a.SetDefValue(4, 0.0f);
  b.SetDefValue(4, -0.0f);
  EXPECT_TRUE(a.IsSameAs(b));
}

TEST(PipeDef, TextsKeepFifteenCharactersAndIndexesOutsideTheValuesAreIgnored) {
  CPipeDef d = FilledDef();
  d.SetSizeText("ABCDEFGHIJKLMNOPQR");
  EXPECT_STREQ(d.GetSizeText(), "ABCDEFGHIJKLMNO");
  d.SetDefValue(6, 1.0f);
  d.SetDefValue(-1, 1.0f);
  EXPECT_TRUE(std::isnan(d.GetDefValue(6)));
  EXPECT_EQ(d.GetDefValue(5), 15.0f);
}

// --- CPipeMaterial ---

CPipeMaterial FilledMaterial() {
  CPipeMaterial m;
  m.SetId(2);
  m.SetLabel("LBL");
  m.SetDensity(0.283f);
  m.SetPoissonRatio(0.29f);
  m.SetMaterialCode("A106");
  m.SetNoUpperTables(0);
  for (int i = 0; i < CPipeMaterial::kTableSize; ++i) {
    m.SetTableA(i, 100.0f * i);
    m.SetTableB(i, 2.0e7f + i);
    for (int row = 0; row < CPipeMaterial::kTableRows; ++row) m.SetTable(row, i, row * 10.0f + i);
  }
  m.SetMaterialName("Carbon");
  m.SetCodeValue(12.0f);
  m.SetMaterialType("CS");
  m.SetValue156(1.5f);
  m.SetBinaryValue(2.0f);
  m.SetCodeIsText(false);
  return m;
}

TEST(PipeMaterial, Defaults) {
  CPipeMaterial m;
  EXPECT_EQ(m.GetType(), TarvexPipeDb::PipeMaterial);
  EXPECT_EQ(m.GetDensity(), 0.0f);
  EXPECT_EQ(m.GetPoissonRatio(), 0.3f);
  EXPECT_STREQ(m.GetMaterialCode(), "");
  EXPECT_EQ(m.GetNoUpperTables(), 1);
  for (int i = 0; i < CPipeMaterial::kTableSize; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(std::isnan(m.GetTableA(i)));
    EXPECT_TRUE(std::isnan(m.GetTableB(i)));
    for (int row = 0; row < CPipeMaterial::kTableRows; ++row) EXPECT_TRUE(std::isnan(m.GetTable(row, i)));
  }
  EXPECT_STREQ(m.GetMaterialName(), "");
  EXPECT_EQ(m.GetCodeValue(), 0.0f);
  EXPECT_STREQ(m.GetMaterialType(), "");
  EXPECT_EQ(m.GetValue156(), 0.0f);
  EXPECT_EQ(m.GetBinaryValue(), 1.0f);
  EXPECT_TRUE(m.IsCodeText());
  // Its tables are compared byte by byte, so the default is the same as itself.
  EXPECT_TRUE(m.IsSameAs(m));
}

void ExpectSameMaterialMembers(const CPipeMaterial& c, const CPipeMaterial& s) {
  ExpectSameFloat(c.GetDensity(), s.GetDensity());
  ExpectSameFloat(c.GetPoissonRatio(), s.GetPoissonRatio());
  EXPECT_STREQ(c.GetMaterialCode(), s.GetMaterialCode());
  EXPECT_EQ(c.GetNoUpperTables(), s.GetNoUpperTables());
  for (int i = 0; i < CPipeMaterial::kTableSize; ++i) {
    SCOPED_TRACE(i);
    ExpectSameFloat(c.GetTableA(i), s.GetTableA(i));
    ExpectSameFloat(c.GetTableB(i), s.GetTableB(i));
    for (int row = 0; row < CPipeMaterial::kTableRows; ++row) ExpectSameFloat(c.GetTable(row, i), s.GetTable(row, i));
  }
  EXPECT_STREQ(c.GetMaterialName(), s.GetMaterialName());
  ExpectSameFloat(c.GetCodeValue(), s.GetCodeValue());
  EXPECT_STREQ(c.GetMaterialType(), s.GetMaterialType());
  ExpectSameFloat(c.GetValue156(), s.GetValue156());
  ExpectSameFloat(c.GetBinaryValue(), s.GetBinaryValue());
  EXPECT_EQ(c.IsCodeText(), s.IsCodeText());
}

TEST(PipeMaterial, CopiesEveryMember) {
  ExpectCopiesEveryMember<CPipeMaterial>(FilledMaterial(), ExpectSameMaterialMembers);
}

TEST(PipeMaterial, ConstructorFromPointerCopiesTheComparedMembersOnly) {
  const CPipeMaterial source = FilledMaterial();
  const CPipeMaterial m(&source);
  EXPECT_EQ(m.GetType(), TarvexPipeDb::PipeMaterial);
  EXPECT_TRUE(m.IsSameAs(source));  // everything IsSameAs looks at came along
  for (int i = 0; i < CPipeMaterial::kTableSize; ++i) {
    for (int row = 0; row < 5; ++row) EXPECT_EQ(m.GetTable(row, i), source.GetTable(row, i));
    EXPECT_TRUE(std::isnan(m.GetTable(5, i)));
    EXPECT_TRUE(std::isnan(m.GetTable(6, i)));
  }
  EXPECT_EQ(m.GetCodeValue(), 0.0f);
  EXPECT_EQ(m.GetValue156(), 0.0f);
  EXPECT_EQ(m.GetBinaryValue(), 1.0f);
  EXPECT_TRUE(m.IsCodeText());
}

TEST(PipeMaterial, ConstructorFromNullPointerGivesADefaultMaterial) {
  const CPipeMaterial m(static_cast<const CPipeMaterial*>(nullptr));
  EXPECT_EQ(m.GetType(), TarvexPipeDb::PipeMaterial);
  ExpectSameMaterialMembers(m, CPipeMaterial());
}

TEST(PipeMaterial, SameAsComparesTablesByteByByteAndLeavesSomeMembersOut) {
  ExpectSameAsCases<CPipeMaterial>(FilledMaterial(), {
      {"density", [](CPipeMaterial& m) { m.SetDensity(0.3f); }, false},
      {"density without a value", [](CPipeMaterial& m) { m.SetDensity(NoValue()); }, false},
      {"poissonRatio", [](CPipeMaterial& m) { m.SetPoissonRatio(0.3f); }, false},
      {"materialCode", [](CPipeMaterial& m) { m.SetMaterialCode("a106"); }, false},
      {"noUpperTables", [](CPipeMaterial& m) { m.SetNoUpperTables(1); }, false},
      {"tableA entry", [](CPipeMaterial& m) { m.SetTableA(7, 1.0f); }, false},
      {"tableA -0.0 against 0.0 by bytes", [](CPipeMaterial& m) { m.SetTableA(0, -0.0f); }, false},
      {"tableB entry", [](CPipeMaterial& m) { m.SetTableB(0, 1.0f); }, false},
      {"materialName", [](CPipeMaterial& m) { m.SetMaterialName("Steel"); }, false},
      {"materialType", [](CPipeMaterial& m) { m.SetMaterialType("SS"); }, false},
      {"tables row 0", [](CPipeMaterial& m) { m.SetTable(0, 3, 1.0f); }, false},
      {"tables row 4", [](CPipeMaterial& m) { m.SetTable(4, 7, 1.0f); }, false},
      {"tables row 5 is left out", [](CPipeMaterial& m) { m.SetTable(5, 0, 1.0f); }, true},
      {"tables row 6 is left out", [](CPipeMaterial& m) { m.SetTable(6, 7, 1.0f); }, true},
      {"codeValue is left out", [](CPipeMaterial& m) { m.SetCodeValue(NoValue()); }, true},
      {"value156 is left out", [](CPipeMaterial& m) { m.SetValue156(NoValue()); }, true},
      {"binaryValue is left out", [](CPipeMaterial& m) { m.SetBinaryValue(NoValue()); }, true},
      {"codeIsText is left out", [](CPipeMaterial& m) { m.SetCodeIsText(true); }, true},
  });
}

TEST(PipeMaterial, NoValueMarkersInTheSamePlaceOfATableMatch) {
  CPipeMaterial m = FilledMaterial();
  m.SetTableA(3, NoValue());
  m.SetTable(2, 5, NoValue());
  const CPipeMaterial copy(m);
  EXPECT_TRUE(m.IsSameAs(m));
  EXPECT_TRUE(m.IsSameAs(copy));
}

TEST(PipeMaterial, TableIndexesOutsideTheTablesAreIgnored) {
  CPipeMaterial m = FilledMaterial();
  const CPipeMaterial before = m;
  m.SetTableA(8, 1.0f);
  m.SetTableB(-1, 1.0f);
  m.SetTable(7, 0, 1.0f);
  m.SetTable(0, 8, 1.0f);
  EXPECT_TRUE(std::isnan(m.GetTable(7, 0)));
  EXPECT_TRUE(std::isnan(m.GetTableA(8)));
  EXPECT_TRUE(m.IsSameAs(before));
  EXPECT_EQ(m.GetTable(6, 7), before.GetTable(6, 7));
}

}  // namespace
