// Reading definition records (with their companions) into CPipeDef objects,
// shared by label.
#include <gtest/gtest.h>

#include <cmath>

#include "facade/piping_fixture.h"
#include "text/no_value.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
namespace dr = definition_record;

using DefinitionsRead = PipingStore;

TEST_F(DefinitionsRead, FieldsComeFromTheRecordAndItsCompanion) {
  PutDefinitionRecord(20, {.label = "1",
                           .size = "4",
                           .schedule = "40 ",
                           .values = {"4.5", "", "0.237", "  ", "-1", "1e+010"},
                           .companion = 21});
  PutCompanionRecord(21, {.extraText = "XS", .extraValue = "0.5", .companionValue = "2.25"});
  PutRowRecord(1, 10, {.definition = 20});
  ReadModel();

  CPipeDef* definition = Definition(1);
  ASSERT_NE(definition, nullptr);
  EXPECT_EQ(Row(1)->GetDefId(), 1);
  EXPECT_STREQ(definition->GetLabel(), "1");
  EXPECT_STREQ(definition->GetSizeText(), "4");
  EXPECT_EQ(definition->GetNominalSize(), 4.0f);
  EXPECT_EQ(definition->IsNamedSize(), 0);
  EXPECT_STREQ(definition->GetSchedule(), "40");
  EXPECT_EQ(definition->GetDefValue(0), 4.5f);
  EXPECT_TRUE(IsNoValue(definition->GetDefValue(1)));
  EXPECT_EQ(definition->GetDefValue(2), 0.237f);
  EXPECT_TRUE(IsNoValue(definition->GetDefValue(3)));
  EXPECT_EQ(definition->GetDefValue(4), -1.0f);
  EXPECT_EQ(definition->GetDefValue(5), 1e10f);
  EXPECT_EQ(definition->GetCompanionValue(), 2.25f);
  // Without "bendschedule" the companion's extra fields are not read.
  EXPECT_STREQ(definition->GetExtraText(), "");
  EXPECT_TRUE(IsNoValue(definition->GetExtraValue()));
  // The record's schedule is cut too.
  EXPECT_EQ(BytesOf(At(20), dr::kSchedule, dr::kScheduleWidth), std::string("40\0\0", 4));
}

TEST_F(DefinitionsRead, BendScheduleReadsTheExtraFields) {
  PutDefinitionRecord(20, {.label = "1", .companion = 21});
  PutCompanionRecord(21, {.extraText = "XS", .extraValue = "0.5"});
  PutRowRecord(1, 10, {.definition = 20});
  ReadModel({.definitionExtras = true});
  EXPECT_STREQ(Definition(1)->GetExtraText(), "XS");
  EXPECT_EQ(Definition(1)->GetExtraValue(), 0.5f);
}

TEST_F(DefinitionsRead, NominalSizes) {
  const struct {
    const char* size;
    bool named;
    float nominal;  // NaN: no value
  } cases[] = {
      {"", false, NAN},         {"   ", false, NAN},     {"6", false, 6.0f},      {"1/2", false, 0.5f},
      {"3\" 1/2", false, 3.5f}, {"1'6\"", false, 6.0f},  {"10S", true, 0.0f},     {"Other", true, 0.0f},
  };
  int position = 1;
  for (const auto& c : cases) {
    std::string label = std::to_string(position);
    PutDefinitionRecord(20 + position, {.label = label, .size = c.size, .namedSize = c.named});
    PutRowRecord(position, 40 + position, {.definition = 20 + position});
    ++position;
  }
  ReadModel();
  position = 1;
  for (const auto& c : cases) {
    CPipeDef* definition = Definition(position++);
    EXPECT_STREQ(definition->GetSizeText(), c.size);
    EXPECT_EQ(definition->IsNamedSize(), c.named ? 1 : 0) << c.size;
    if (std::isnan(c.nominal))
      EXPECT_TRUE(IsNoValue(definition->GetNominalSize())) << c.size;
    else
      EXPECT_EQ(definition->GetNominalSize(), c.nominal) << c.size;
  }
}

TEST_F(DefinitionsRead, RowsShareADefinitionByLabelWhateverItsCase) {
  PutDefinitionRecord(20, {.label = "ab", .size = "2"});
  PutDefinitionRecord(21, {.label = "AB", .size = "8"});
  PutDefinitionRecord(22, {.label = "c", .size = "3"});
  PutRowRecord(1, 10, {.definition = 20});
  PutRowRecord(2, 11, {.definition = 22});
  PutRowRecord(3, 12, {.definition = 21});
  PutRowRecord(4, 13, {.definition = 20});
  ReadModel();
  EXPECT_EQ(inventory.GetCountByType(TarvexPipeDb::PipeDef), 2);
  EXPECT_EQ(Row(1)->GetDefId(), 1);
  EXPECT_EQ(Row(2)->GetDefId(), 2);
  EXPECT_EQ(Row(3)->GetDefId(), 1);
  EXPECT_EQ(Row(4)->GetDefId(), 1);
  EXPECT_EQ(Definition(1)->GetNominalSize(), 2.0f);  // the first record read
  EXPECT_STREQ(Definition(2)->GetLabel(), "c");
}

// Labels longer than the field, as older writers left them, are read from
// bytes 8-11 only.
TEST_F(DefinitionsRead, LabelIsReadFromItsFieldOnly) {
  RecordView record = PutDefinitionRecord(20, {.size = "4"});
  std::memcpy(record.Bytes() + dr::kLabel, "ABCD", 4);
  PutRowRecord(1, 10, {.definition = 20});
  ReadModel();
  EXPECT_STREQ(Definition(1)->GetLabel(), "ABCD");
  EXPECT_EQ(Definition(1)->GetNominalSize(), 4.0f);
}

TEST_F(DefinitionsRead, ARowWordThatNamesNoDefinitionRecordGivesNone) {
  Put(20, 41);
  PutRowRecord(1, 10, {.definition = 20});
  PutRowRecord(2, 11, {.definition = 900});
  PutRowRecord(3, 12, {.definition = -4});
  ReadModel();
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(Row(p)->GetDefId(), 0) << p;
  EXPECT_EQ(inventory.GetCountByType(TarvexPipeDb::PipeDef), 0);
}

TEST_F(DefinitionsRead, ACompanionOfAnotherTypeIsNotRead) {
  PutDefinitionRecord(20, {.label = "1", .companion = 21});
  PutCompanionRecord(21, {.companionValue = "2"}).SetType(42);
  PutRowRecord(1, 10, {.definition = 20});
  ReadModel();
  EXPECT_TRUE(IsNoValue(Definition(1)->GetCompanionValue()));
}

}  // namespace
