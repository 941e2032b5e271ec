// Definitions through the facade: shared by label, named and numeric
// sizes, the companion's fields.
#include <gtest/gtest.h>

#include "facade/piping_model.h"
#include "records/definition_record.h"
#include "text/no_value.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
using DefinitionsSaveOpen = PipingModelTest;

// Labels that differ only in case would name one record: the second
// definition gets a stored label of its own, so the rows keep their own
// definitions when the model is read again.
TEST_F(DefinitionsSaveOpen, LabelsDifferingInCaseStayTwoDefinitions) {
  AddDefinition(1, "ab", 2.0f)->SetSchedule("40");
  AddDefinition(2, "AB", 8.0f);
  AddRow(1, "A", "From")->SetDefId(1);
  AddRow(2, "B")->SetDefId(2);
  AddRow(3, "C")->SetDefId(1);
  SaveAndReopen();
  EXPECT_EQ(Objects().GetCountByType(PipeDef), 2);
  const int ids[] = {1, 2, 1};
  for (int id = 1; id <= 3; ++id) {
    EXPECT_EQ(Row(id)->GetDefId(), ids[id - 1]) << id;
    EXPECT_TRUE(Row(id)->IsNewDef()) << id;
  }
  EXPECT_STREQ(Definition(1)->GetLabel(), "ab");
  EXPECT_STREQ(Definition(2)->GetLabel(), "AB");
  EXPECT_EQ(Definition(1)->GetNominalSize(), 2.0f);
  EXPECT_EQ(Definition(2)->GetNominalSize(), 8.0f);
}

TEST_F(DefinitionsSaveOpen, SizesNamedAndNumeric) {
  const struct {
    int named;
    const char* sizeText;
    float nominal;
    int namedAfter;
    const char* sizeTextAfter;
    float nominalAfter;  // NaN: no value
  } cases[] = {
      {1, "10", 0.0f, 1, "10", 10.0f},
      {1, "3/4", 0.0f, 1, "3/4", 0.75f},
      {1, "1\" 1/2", 0.0f, 1, "1\" 1/2", 1.5f},
      {1, "Other", 2.5f, 0, "2.5", 2.5f},
      {0, "", 0.75f, 0, "0.75", 0.75f},
      {0, "", NoValue(), 0, "        ", NoValue()},  // the blank field is the size text
      {1, "", 6.0f, 0, "6", 6.0f},                   // a new definition given only a number
      {1, "", NoValue(), 1, "", NoValue()},         // a new definition given nothing
  };
  int id = 1;
  for (const auto& c : cases) {
    std::string label = std::to_string(id);
    CPipeDef* definition = Add<CPipeDef>(id, label.c_str());
    definition->SetIsNamedSize(c.named);
    definition->SetSizeText(c.sizeText);
    definition->SetNominalSize(c.nominal);
    AddRow(id, "P")->SetDefId(id);
    ++id;
  }
  SaveAndReopen();
  id = 1;
  for (const auto& c : cases) {
    CPipeDef* definition = Definition(id++);
    EXPECT_EQ(definition->IsNamedSize(), c.namedAfter) << c.sizeText;
    EXPECT_STREQ(definition->GetSizeText(), c.sizeTextAfter) << c.sizeText;
    if (IsNoValue(c.nominalAfter))
      EXPECT_TRUE(IsNoValue(definition->GetNominalSize())) << c.sizeText;
    else
      EXPECT_FLOAT_EQ(definition->GetNominalSize(), c.nominalAfter) << c.sizeText;
  }
}

TEST_F(DefinitionsSaveOpen, ValuesAndCompanionWithBendSchedule) {
  UseConfiguration("-bendschedule\n");
  CPipeDef* definition = AddDefinition(1, "S1", 6.0f);
  definition->SetSchedule("80");
  definition->SetDefValue(0, 6.625f);
  definition->SetDefValue(5, 1e-8f);
  definition->SetCompanionValue(0.432f);
  definition->SetExtraText("XS");
  definition->SetExtraValue(0.5f);
  AddRow(1, "A", "From")->SetDefId(1);
  SaveAndReopen();
  CPipeDef* back = Definition(1);
  EXPECT_STREQ(back->GetSchedule(), "80");
  EXPECT_EQ(back->GetDefValue(0), 6.625f);
  EXPECT_TRUE(IsNoValue(back->GetDefValue(1)));
  EXPECT_EQ(back->GetDefValue(5), 1e-8f);
  EXPECT_EQ(back->GetCompanionValue(), 0.432f);
  EXPECT_STREQ(back->GetExtraText(), "XS");
  EXPECT_EQ(back->GetExtraValue(), 0.5f);
}

TEST_F(DefinitionsSaveOpen, WithoutBendScheduleTheExtraFieldsAreNotKept) {
  CPipeDef* definition = AddDefinition(1, "S1", 6.0f);
  definition->SetExtraText("XS");
  definition->SetExtraValue(0.5f);
  AddRow(1, "A", "From")->SetDefId(1);
  SaveAndReopen();
  EXPECT_STREQ(Definition(1)->GetExtraText(), "");
  EXPECT_TRUE(IsNoValue(Definition(1)->GetExtraValue()));
}

// A label longer than its field comes back cut; the size beside it is whole.
// The rows that share a long-labelled definition share its record; the label
// comes back whole from the keyed database, cut without it.
TEST_F(DefinitionsSaveOpen, ALongLabelComesBackWholeWithTheKeyedDatabase) {
  AddDefinition(1, "LONGER", 12.0f);
  AddRow(1, "A", "From")->SetDefId(1);
  AddRow(2, "B")->SetDefId(1);
  SaveAndReopen();
  EXPECT_EQ(Objects().GetCountByType(PipeDef), 1);
  EXPECT_STREQ(Definition(1)->GetLabel(), "LONGER");
  EXPECT_EQ(Definition(1)->GetNominalSize(), 12.0f);
  EXPECT_EQ(Row(2)->GetDefId(), 1);
  EXPECT_FALSE(Row(2)->IsNewDef());

  ASSERT_TRUE(fs::remove(folder_ / "model.tdb"));
  Reopen();
  EXPECT_STREQ(Definition(1)->GetLabel(), "LON");
}

TEST_F(DefinitionsSaveOpen, ADefinitionNoRowUsesIsGone) {
  AddDefinition(1, "1", 2.0f);
  AddDefinition(2, "2", 3.0f);
  AddRow(1, "A", "From")->SetDefId(2);
  SaveAndReopen();
  EXPECT_EQ(Objects().GetCountByType(PipeDef), 1);
  EXPECT_STREQ(Definition(1)->GetLabel(), "2");
}

}  // namespace
}  // namespace tarvex::test
