// Where the pictures' labels go: never on another label, a symbol or the
// pipe; beside their point while there is room, further out with a leader
// line when there is not, and left out (counted) only when nothing is free.
#include <gtest/gtest.h>

#include <vector>

#include "plot/label_layout.h"

namespace pipedb::test {
namespace {

const PixelBox kArea{0, 0, 800, 600};

void ExpectNothingOverlaps(const LabelLayout& layout, const std::vector<PixelBox>& taken,
                           const std::vector<PixelSegment>& pipe) {
  for (size_t i = 0; i < layout.placed.size(); ++i) {
    const PixelBox& box = layout.placed[i].box;
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(box, layout.placed[j].box)) << "labels " << i << ", " << j;
    for (const PixelBox& other : taken) EXPECT_FALSE(Overlap(box, other)) << "label " << i << " on a symbol";
    for (const PixelSegment& s : pipe) EXPECT_FALSE(Touches(box, s)) << "label " << i << " on the pipe";
    EXPECT_GE(box.left, kArea.left);
    EXPECT_LE(box.right, kArea.right);
  }
}

TEST(LabelLayout, FourLabelsOfOneSpotGoAroundItWithoutOverlapping) {
  // Four points that a side view shows on one spot, on a pipe through it.
  std::vector<LabelWanted> labels(4, LabelWanted{400, 300, 30, 15});
  std::vector<PixelSegment> pipe{{100, 300, 700, 300, 6}, {400, 50, 400, 550, 6}};
  std::vector<PixelBox> taken{{388, 288, 412, 312}};
  LabelLayout layout = LayOutLabels(labels, taken, pipe, kArea);
  ASSERT_EQ(layout.placed.size(), 4u);
  EXPECT_EQ(layout.leftOut, 0);
  ExpectNothingOverlaps(layout, taken, pipe);
}

TEST(LabelLayout, ALabelStaysBesideItsPointWhileThereIsRoomAndReachesOutWhenNot) {
  std::vector<PixelSegment> pipe{{100, 300, 700, 300, 4}};
  LabelLayout alone = LayOutLabels({{400, 300, 30, 15}}, {}, pipe, kArea);
  ASSERT_EQ(alone.placed.size(), 1u);
  EXPECT_FALSE(alone.placed[0].leader);

  // A crowd of labels on one spot: the later ones need leader lines.
  std::vector<LabelWanted> crowd(20, LabelWanted{400, 300, 30, 15});
  LabelLayout crowded = LayOutLabels(crowd, {}, pipe, kArea);
  ASSERT_EQ(crowded.placed.size(), 20u);
  EXPECT_TRUE(crowded.placed.back().leader);
  ExpectNothingOverlaps(crowded, {}, pipe);
}

TEST(LabelLayout, ALabelThatFindsNoFreePlaceIsLeftOutAndCounted) {
  // An area only as large as one label.
  PixelBox tiny{395, 270, 445, 300};
  LabelLayout layout = LayOutLabels(std::vector<LabelWanted>(3, LabelWanted{400, 300, 30, 15}), {}, {}, tiny);
  EXPECT_EQ(layout.placed.size(), 1u);
  EXPECT_EQ(layout.leftOut, 2);
}

TEST(LabelLayout, APipeThatCrossesABoxWithoutAnEndInItTouchesIt) {
  PixelBox box{10, 10, 20, 20};
  EXPECT_TRUE(Touches(box, {0, 15, 30, 15, 0}));    // straight through
  EXPECT_TRUE(Touches(box, {5, 0, 5, 30, 6}));      // beside it, within its half width
  EXPECT_FALSE(Touches(box, {5, 0, 5, 30, 4}));     // beside it, clear of it
  EXPECT_TRUE(Touches(box, {0, 0, 30, 30, 0}));     // corner to corner
}

}  // namespace
}  // namespace pipedb::test
