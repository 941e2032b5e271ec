// Centres through the facade: the radius word, normalised both ways.
#include <gtest/gtest.h>

#include "facade/piping_model.h"
#include "records/centre_record.h"
#include "records/row_record.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
using CentresSaveOpen = PipingModelTest;

TEST_F(CentresSaveOpen, LabelsAreNormalisedOnSavingAndNumberedOnOpening) {
  const char* labels[] = {"s", "LONG", "12.5", "1.5D"};
  const char* saved[] = {"Short", "Long", "12.5", "1.5D"};
  AddRow(1, "A", "From");
  for (int n = 0; n < 4; ++n) {
    Add<CPipeCenter>(10 + n, labels[n]);
    AddRow(2 + n, "B")->SetCenterId(10 + n);
  }
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  EXPECT_STREQ(Centre(10)->GetLabel(), "Short");  // the object in hand changes
  Reopen();
  EXPECT_EQ(Objects().GetCountByType(PipeCenter), 4);
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(Row(2 + n)->GetCenterId(), 1 + n);
    EXPECT_STREQ(Centre(1 + n)->GetLabel(), saved[n]);
  }
}

// A radius word that an older writer left abbreviated opens as its full
// word, and the open model's record takes it too.
TEST_F(CentresSaveOpen, AnAbbreviatedWordInTheFileOpensNormalised) {
  MakeStore(16);
  PutRowRecord(1, 1, {.label = "A"});
  PutRowRecord(2, 2, {.type = row_record::kBendType, .kind = ' ', .label = "B", .word72 = 3});
  PutCentreRecord(3, 2, "lg");
  RebuildFreeList();
  WriteModel(Path());
  ASSERT_TRUE(db.OpenFile(Path().c_str()));
  EXPECT_STREQ(Centre(1)->GetLabel(), "Long");
  EXPECT_EQ(At(3).Text(centre_record::kRadiusWord, 9), "Long");
}

}  // namespace
}  // namespace tarvex::test
