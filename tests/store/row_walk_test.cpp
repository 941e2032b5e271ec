#include <gtest/gtest.h>

#include "store/model_state.h"
#include "store/record_store.h"
#include "support/store_builder.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;

constexpr int kKindLetter = 4;

// Position p names record 10 + p, of the given type and kind letter. The
// comments carry a type so that the letter alone tells them apart.
struct RowSpec {
  int type;
  char kind;
};

class RowWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeStore(32);
    const RowSpec rows[] = {
        {1, 'F'},  // 1
        {2, ' '},  // 2
        {1, 'C'},  // 3 comment
        {0, 0},    // 4 no record (entry 0)
        {1, 'c'},  // 5 comment
        {0, ' '},  // 6 untyped record
        {1, 'f'},  // 7 starts a new run
        {1, ' '},  // 8
    };
    for (int p = 1; p <= 8; ++p) {
      const RowSpec& row = rows[p - 1];
      if (row.kind == 0) {
        SetRow(p, 0);
        continue;
      }
      Put(10 + p, row.type).SetByte(kKindLetter, static_cast<uint8_t>(row.kind));
      SetRow(p, 10 + p);
    }
  }
};

TEST_F(RowWalk, IsPointRowAt) {
  const bool expected[] = {false, true, true, false, false, false, false, true, true, false};
  for (int p = 0; p <= 9; ++p) EXPECT_EQ(IsPointRowAt(p), expected[p]) << "position " << p;
  for (int p : {-1, 10000, 32767}) EXPECT_FALSE(IsPointRowAt(p)) << p;
}

TEST_F(RowWalk, PrevAndNextPointRow) {
  struct Case {
    int position, prev, next;
  };
  const Case cases[] = {{0, 0, 1}, {1, 0, 2}, {2, 1, 7}, {3, 2, 7}, {7, 2, 8}, {8, 7, 0}, {9, 8, 0}, {-5, 0, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(PrevPointRow(c.position), c.prev) << "before " << c.position;
    EXPECT_EQ(NextPointRow(c.position), c.next) << "after " << c.position;
  }
}

TEST_F(RowWalk, NextConnectedPointRowStopsAtANewRun) {
  EXPECT_EQ(NextConnectedPointRow(1), 2);
  EXPECT_EQ(NextConnectedPointRow(2), 0);  // row 7 is an 'f' row
  EXPECT_EQ(NextConnectedPointRow(7), 8);
  EXPECT_EQ(NextConnectedPointRow(8), 0);
}

TEST_F(RowWalk, NextPointRowEndsAtTheRowCount) {
  SetRowCount(7);
  EXPECT_EQ(NextPointRow(2), 7);
  EXPECT_EQ(NextPointRow(7), 0);
}

TEST_F(RowWalk, DamagedEntriesAndCountsStayInsideTheStore) {
  SetRow(2, 999);   // an entry beyond the record count
  SetRow(1, -4);
  SetRowCount(32000);  // beyond the table: walks stop at its end
  EXPECT_FALSE(IsPointRowAt(2));
  EXPECT_FALSE(IsPointRowAt(1));
  EXPECT_EQ(NextPointRow(8), 0);
  EXPECT_EQ(PrevPointRow(20000), 8);
}

}  // namespace
