// The stored labels that objects get in their records' 3-character label
// field: unique among the objects that ask, ASCII case and trailing spaces
// ignored, one per object however often it asks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tarvexpipedb/pipe_def.h"
#include "translation/piping/stored_labels.h"

namespace tarvex::test {
namespace {

std::vector<CPipeDef> Objects(const std::vector<std::string>& labels) {
  std::vector<CPipeDef> objects(labels.size());
  for (size_t k = 0; k < labels.size(); ++k) objects[k].SetLabel(labels[k].c_str());
  return objects;
}

TEST(StoredLabels, FirstComeKeepTheirCutLabelLaterOnesANumberedForm) {
  const struct {
    std::vector<std::string> labels;
    std::vector<std::string> stored;
  } cases[] = {
      {{"SCH40A", "SCH40B", "SCH80"}, {"SCH", "SC1", "SC2"}},
      {{"", "", ""}, {"", "1", "2"}},
      {{"ab", "AB", "Ab "}, {"ab", "AB1", "Ab2"}},     // case does not tell labels apart
      {{"A", "A ", "a"}, {"A", "A 1", "a1"}},          // trailing spaces do not tell labels apart
      {{"SC1", "SCH", "SCH40"}, {"SC1", "SCH", "SC2"}},  // a numbered form taken already is passed over
      {{"1", ""}, {"1", ""}},
      // a numbered form taken between two searches of one cut label is passed over too
      {{"SCH40A", "SCH40B", "sc2", "SCH80", "SCH90"}, {"SCH", "SC1", "sc2", "SC3", "SC4"}},
      // different cut labels with one start share its numbered forms
      {{"AB1", "AB1", "AB2", "AB2"}, {"AB1", "AB2", "AB3", "AB4"}},
  };
  for (const auto& c : cases) {
    std::vector<CPipeDef> objects = Objects(c.labels);
    StoredLabels labels(3);
    std::vector<std::string> stored;
    for (const CPipeDef& object : objects) stored.push_back(labels.For(object));
    EXPECT_EQ(stored, c.stored) << c.labels[0] << ", " << c.labels[1];
    for (size_t k = 0; k < objects.size(); ++k) {
      EXPECT_EQ(labels.For(objects[k]), c.stored[k]) << "asking again gives the same";
      EXPECT_EQ(labels.All()[k].madeUnique, c.stored[k] != c.labels[k].substr(0, 3));
      EXPECT_FALSE(labels.All()[k].shared);
    }
  }
}

// Of one cut label there are 1000 forms: itself, 9 with one digit, 90 with
// two and 900 all digits. The next object shares the cut label, marked so.
TEST(StoredLabels, WhenEveryFormIsTakenTheCutLabelIsSharedAndMarked) {
  std::vector<CPipeDef> objects = Objects(std::vector<std::string>(1001, "X"));
  StoredLabels labels(3);
  for (const CPipeDef& object : objects) labels.For(object);
  EXPECT_EQ(labels.All()[9].stored, "X9");
  EXPECT_EQ(labels.All()[10].stored, "X10");
  EXPECT_EQ(labels.All()[99].stored, "X99");
  EXPECT_EQ(labels.All()[100].stored, "100");
  EXPECT_EQ(labels.All()[999].stored, "999");
  EXPECT_FALSE(labels.All()[999].shared);
  EXPECT_EQ(labels.All()[1000].stored, "X");
  EXPECT_TRUE(labels.All()[1000].shared);
}

}  // namespace
}  // namespace tarvex::test
