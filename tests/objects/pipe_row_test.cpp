#include <gtest/gtest.h>

#include <string>

#include "objects/model_class_checks.h"
#include "tarvexpipedb/pipe_row.h"
#include "text/no_value.h"

namespace {

using model_class_checks::ExpectCopiesEveryMember;
using model_class_checks::ExpectSameAsCases;
using model_class_checks::ExpectSameFloat;

// A row whose every member differs from its default.
CPipeRow FilledRow() {
  CPipeRow r;
  r.SetId(4);
  r.SetLabel("LBL");
  r.SetValue1(1.5f);
  r.SetValue2(-2.5f);
  r.SetValue3(3.25f);
  r.SetCoord1("10");
  r.SetCoord2("5'6\"");
  r.SetCoord3("-3.5");
  r.SetDefId(1);
  r.SetMaterialId(2);
  r.SetLoadId(3);
  r.SetCenterId(4);
  r.SetExtraDataId1(5);
  r.SetExtraDataId2(6);
  r.SetExtraDataId3(7);
  r.SetAnalysisWord1(8);
  r.SetAnalysisWord2(9);
  r.SetCoordPlain1(false);
  r.SetCoordPlain2(false);
  r.SetCoordPlain3(false);
  r.SetNewDef(true);
  r.SetNewMaterial(true);
  r.SetNewLoad(true);
  r.SetRepeatedLabel(true);
  r.SetKind("To");
  return r;
}

TEST(PipeRow, Defaults) {
  CPipeRow r;
  EXPECT_EQ(r.GetType(), TarvexPipeDb::PipeRow);
  EXPECT_EQ(r.GetId(), 0);
  EXPECT_STREQ(r.GetLabel(), "");
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(r.GetValue(n), 0.0f);
    EXPECT_STREQ(r.GetCoord(n), "");
    EXPECT_EQ(r.GetExtraDataId(n), 0);
    EXPECT_TRUE(r.IsCoordPlain(n));
  }
  EXPECT_EQ(r.GetDefId(), 0);
  EXPECT_EQ(r.GetMaterialId(), 0);
  EXPECT_EQ(r.GetLoadId(), 0);
  EXPECT_EQ(r.GetCenterId(), 0);
  EXPECT_EQ(r.GetAnalysisWord1(), 0);
  EXPECT_EQ(r.GetAnalysisWord2(), 0);
  EXPECT_FALSE(r.IsNewDef());
  EXPECT_FALSE(r.IsNewMaterial());
  EXPECT_FALSE(r.IsNewLoad());
  EXPECT_FALSE(r.IsRepeatedLabel());
  EXPECT_STREQ(r.GetKind(), "From");
}

void ExpectSameRowMembers(const CPipeRow& c, const CPipeRow& s) {
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    ExpectSameFloat(c.GetValue(n), s.GetValue(n));
    EXPECT_STREQ(c.GetCoord(n), s.GetCoord(n));
    EXPECT_EQ(c.GetExtraDataId(n), s.GetExtraDataId(n));
    EXPECT_EQ(c.IsCoordPlain(n), s.IsCoordPlain(n));
  }
  EXPECT_EQ(c.GetDefId(), s.GetDefId());
  EXPECT_EQ(c.GetMaterialId(), s.GetMaterialId());
  EXPECT_EQ(c.GetLoadId(), s.GetLoadId());
  EXPECT_EQ(c.GetCenterId(), s.GetCenterId());
  EXPECT_EQ(c.GetAnalysisWord1(), s.GetAnalysisWord1());
  EXPECT_EQ(c.GetAnalysisWord2(), s.GetAnalysisWord2());
  EXPECT_EQ(c.IsNewDef(), s.IsNewDef());
  EXPECT_EQ(c.IsNewMaterial(), s.IsNewMaterial());
  EXPECT_EQ(c.IsNewLoad(), s.IsNewLoad());
  EXPECT_EQ(c.IsRepeatedLabel(), s.IsRepeatedLabel());
  EXPECT_STREQ(c.GetKind(), s.GetKind());
}

TEST(PipeRow, CopiesEveryMember) { ExpectCopiesEveryMember<CPipeRow>(FilledRow(), ExpectSameRowMembers); }

TEST(PipeRow, ConstructorFromPointerLeavesAnalysisWordsAndRowFlagsAtDefaults) {
  const CPipeRow source = FilledRow();
  const CPipeRow row(&source);
  EXPECT_EQ(row.GetType(), TarvexPipeDb::PipeRow);
  EXPECT_EQ(row.GetId(), source.GetId());
  EXPECT_STREQ(row.GetLabel(), source.GetLabel());
  EXPECT_STREQ(row.GetKind(), source.GetKind());
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(row.GetValue(n), source.GetValue(n));
    EXPECT_STREQ(row.GetCoord(n), source.GetCoord(n));
    EXPECT_EQ(row.GetExtraDataId(n), source.GetExtraDataId(n));
    EXPECT_FALSE(row.IsCoordPlain(n));
  }
  EXPECT_EQ(row.GetDefId(), 1);
  EXPECT_EQ(row.GetMaterialId(), 2);
  EXPECT_EQ(row.GetLoadId(), 3);
  EXPECT_EQ(row.GetCenterId(), 4);

  EXPECT_EQ(row.GetAnalysisWord1(), 0);
  EXPECT_EQ(row.GetAnalysisWord2(), 0);
  EXPECT_FALSE(row.IsNewDef());
  EXPECT_FALSE(row.IsNewMaterial());
  EXPECT_FALSE(row.IsNewLoad());
  EXPECT_FALSE(row.IsRepeatedLabel());
}

TEST(PipeRow, ConstructorFromNullPointerGivesADefaultRow) {
  const CPipeRow row(static_cast<const CPipeRow*>(nullptr));
  ExpectSameRowMembers(row, CPipeRow());
  EXPECT_EQ(row.GetType(), TarvexPipeDb::PipeRow);
}

TEST(PipeRow, SameAsComparesEveryMemberButFloatsByValue) {
  ExpectSameAsCases<CPipeRow>(FilledRow(), {
      {"value1", [](CPipeRow& r) { r.SetValue1(1.75f); }, false},
      {"value2", [](CPipeRow& r) { r.SetValue2(0.0f); }, false},
      {"value3", [](CPipeRow& r) { r.SetValue3(-3.25f); }, false},
      {"value1 without a value", [](CPipeRow& r) { r.SetValue1(tarvex::NoValue()); }, false},
      {"coord1", [](CPipeRow& r) { r.SetCoord1("11"); }, false},
      {"coord2", [](CPipeRow& r) { r.SetCoord2("5'6"); }, false},
      {"coord3 padded", [](CPipeRow& r) { r.SetCoord3("-3.5    "); }, false},
      {"defId", [](CPipeRow& r) { r.SetDefId(0); }, false},
      {"materialId", [](CPipeRow& r) { r.SetMaterialId(0); }, false},
      {"loadId", [](CPipeRow& r) { r.SetLoadId(0); }, false},
      {"centerId", [](CPipeRow& r) { r.SetCenterId(0); }, false},
      {"extraDataId1", [](CPipeRow& r) { r.SetExtraDataId1(0); }, false},
      {"extraDataId2", [](CPipeRow& r) { r.SetExtraDataId2(0); }, false},
      {"extraDataId3", [](CPipeRow& r) { r.SetExtraDataId3(0); }, false},
      {"analysisWord1", [](CPipeRow& r) { r.SetAnalysisWord1(0); }, false},
      {"analysisWord2", [](CPipeRow& r) { r.SetAnalysisWord2(0); }, false},
      {"coordPlain1", [](CPipeRow& r) { r.SetCoordPlain1(true); }, false},
      {"coordPlain2", [](CPipeRow& r) { r.SetCoordPlain2(true); }, false},
      {"coordPlain3", [](CPipeRow& r) { r.SetCoordPlain3(true); }, false},
      {"newDef", [](CPipeRow& r) { r.SetNewDef(false); }, false},
      {"newMaterial", [](CPipeRow& r) { r.SetNewMaterial(false); }, false},
      {"newLoad", [](CPipeRow& r) { r.SetNewLoad(false); }, false},
      {"repeatedLabel", [](CPipeRow& r) { r.SetRepeatedLabel(false); }, false},
      {"kind in another case", [](CPipeRow& r) { r.SetKind("to"); }, false},
  });
  CPipeRow zero, negativeZero;
  negativeZero.SetValue2(-0.0f);
  EXPECT_TRUE(zero.IsSameAs(negativeZero));
}

TEST(PipeRow, DefaultLabelIsDotAndId) {
  struct Case {
    int32_t id;
    const char* label;
  } cases[] = {{1, ".1"}, {9999, ".9999"}, {-5, ".-5"}, {2147483647, ".2147483647"}};
  for (const Case& c : cases) {
    CPipeRow r;
    r.SetId(c.id);
    r.SetDefaultLabel();
    EXPECT_STREQ(r.GetLabel(), c.label);
  }
}

TEST(PipeRow, EnabledForFromAndToRowsByFirstLetter) {
  struct Case {
    const char* kind;
    bool enabled;
  } cases[] = {{"From", true}, {"To", true},       {"from", true}, {"TO", true}, {"t", true},
               {"Comment", false}, {"", false}, {"X", false},   {" To", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    CPipeRow r;
    r.SetKind(c.kind);
    EXPECT_EQ(r.IsEnabled(), c.enabled);
  }
}

TEST(PipeRow, TextsAreCutToEightCharacters) {
  CPipeRow r;
  r.SetCoord1("123456789");
  r.SetKind("Commentary");
  EXPECT_STREQ(r.GetCoord1(), "12345678");
  EXPECT_STREQ(r.GetKind(), "Commenta");
}

TEST(PipeRow, NumberedAccessorsOutsideOneToThreeTouchNothing) {
  CPipeRow r = FilledRow();
  const CPipeRow before = r;
  for (int n : {0, 4, -1}) {
    r.SetValue(n, 99.0f);
    r.SetCoord(n, "99");
    r.SetExtraDataId(n, 99);
    r.SetCoordPlain(n, true);
    EXPECT_EQ(r.GetValue(n), 0.0f);
    EXPECT_STREQ(r.GetCoord(n), "");
    EXPECT_EQ(r.GetExtraDataId(n), 0);
    EXPECT_FALSE(r.IsCoordPlain(n));
  }
  EXPECT_TRUE(r.IsSameAs(before));
}

}  // namespace
