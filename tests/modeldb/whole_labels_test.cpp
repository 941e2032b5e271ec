// The whole labels kept under the labels that records hold: found again by
// the stored label, refused when they cannot be what it was made from, and
// written for a label that its record holds whole only over an earlier entry.
#include <gtest/gtest.h>

#include <string>

#include "modeldb/keyed_fixture.h"
#include "modeldb/model_keys.h"
#include "modeldb/whole_labels.h"

namespace {
using namespace tarvex;
using WholeLabels = modeldb_test::KeyedData;

constexpr NumberedFamily kFamily = NumberedFamily::kDefinitionLabel;

TEST_F(WholeLabels, AreFoundByTheStoredLabelWhenTheyCanStandBehindIt) {
  const struct {
    const char* stored;
    const char* whole;
    bool found;
  } cases[] = {
      {"SCH", "SCH40A", true},  // the label cut
      {"SC1", "SCH40B", true},  // the cut label's start with a number
      {"1", "", true},          // an empty label made unique
      {"AB ", "AB  X", true},   // trailing spaces of the stored label do not count for the search
      {"XYZ", "SCH40C", false}, // the record was relabelled by another program
      {"AB1", "XB", false},
  };
  for (const auto& c : cases) KeepWholeLabel(kFamily, c.stored, c.whole);
  Reopen();
  for (const auto& c : cases) {
    const std::optional<std::string> whole = FindWholeLabel(kFamily, c.stored);
    EXPECT_EQ(whole.has_value(), c.found) << c.stored;
    if (whole) {
      EXPECT_EQ(*whole, c.whole) << c.stored;
    }
  }
  EXPECT_FALSE(FindWholeLabel(kFamily, "sch")) << "case counts";
  EXPECT_FALSE(FindWholeLabel(NumberedFamily::kMaterialLabel, "SCH")) << "each family has its own entries";
}

TEST_F(WholeLabels, ALabelHeldWholeReplacesOnlyAnEarlierEntry) {
  KeepWholeLabel(kFamily, "AB", "AB");
  EXPECT_FALSE(Text(EntryNameKey(kFamily, 1))) << "no entry is needed";
  KeepWholeLabel(kFamily, "SCH", "SCH40A");
  KeepWholeLabel(kFamily, "SCH", "SCH");  // a later save: the definition is now labelled "SCH"
  EXPECT_EQ(FindWholeLabel(kFamily, "SCH"), "SCH");
}

TEST_F(WholeLabels, WithoutAnOpenDatabaseNothingIsFoundOrWritten) {
  tarvex::CloseModelDatabase();
  KeepWholeLabel(kFamily, "SCH", "SCH40A");
  EXPECT_FALSE(FindWholeLabel(kFamily, "SCH"));
  ASSERT_TRUE(tarvex::OpenModelDatabase());
  EXPECT_FALSE(FindWholeLabel(kFamily, "SCH"));
}

}  // namespace
