#include <gtest/gtest.h>

#include "tarvexpipedb/pipe_object.h"

namespace {

TEST(PipeObject, SetLabelKeepsFifteenCharacters) {
  CPipeObject o;
  o.SetLabel("ABCDEFGHIJKLMNOPQRS");
  EXPECT_STREQ(o.GetLabel(), "ABCDEFGHIJKLMNO");
}

TEST(PipeObject, DefaultsAreEmpty) {
  CPipeObject o;
  EXPECT_EQ(o.GetId(), 0);
  EXPECT_EQ(o.GetType(), 0);
  EXPECT_STREQ(o.GetLabel(), "");
}

TEST(PipeObject, OrdersByTypeThenSignedId) {
  _CPipeObjectIdTypeKey a(500, TarvexPipeDb::PipeRow), b(1, TarvexPipeDb::PipeComment);
  _CPipeObjectIdTypeKey c(-1, TarvexPipeDb::PipeRow), d(0, TarvexPipeDb::PipeRow);
  EXPECT_TRUE(a.IsLess(b));
  EXPECT_FALSE(b.IsLess(a));
  EXPECT_TRUE(c.IsLess(d));
}

TEST(PipeObject, SameTypeAndIdWithOtherLabelIsNeitherLessNorSame) {
  _CPipeObjectIdTypeKey a(3, TarvexPipeDb::PipeRow), b(3, TarvexPipeDb::PipeRow);
  a.SetLabel("A");
  b.SetLabel("B");
  EXPECT_FALSE(a.IsLess(b));
  EXPECT_FALSE(b.IsLess(a));
  EXPECT_FALSE(a.IsSameAs(b));
  b.SetLabel("A");
  EXPECT_TRUE(a.IsSameAs(&b));
}

// A (type, id) key sorts exactly where an object of that type and id does.
TEST(PipeObject, LessOrdersKeysAmongObjects) {
  using Key = CPipeObject::Less::Key;
  _CPipeObjectIdTypeKey row(5, TarvexPipeDb::PipeRow), comment(-2, TarvexPipeDb::PipeComment);
  CPipeObject::Less less;
  struct Case {
    Key key;
    bool beforeRow, afterRow, beforeComment;
  };
  const Case cases[] = {
      {{TarvexPipeDb::PipeRow, 4}, true, false, true},      {{TarvexPipeDb::PipeRow, 5}, false, false, true},
      {{TarvexPipeDb::PipeRow, 6}, false, true, true},      {{TarvexPipeDb::PipeComment, -3}, false, true, true},
      {{TarvexPipeDb::PipeComment, -2}, false, true, false}, {{TarvexPipeDb::PipeGlobals, 999999}, true, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(less(c.key, &row), c.beforeRow) << c.key.type << " " << c.key.id;
    EXPECT_EQ(less(&row, c.key), c.afterRow) << c.key.type << " " << c.key.id;
    EXPECT_EQ(less(c.key, &comment), c.beforeComment) << c.key.type << " " << c.key.id;
    EXPECT_TRUE(less(nullptr, c.key));
    EXPECT_FALSE(less(c.key, nullptr));
  }
}

TEST(PipeObject, LessPutsNullFirst) {
  _CPipeObjectIdTypeKey a(1, TarvexPipeDb::PipeRow);
  CPipeObject::Less less;
  EXPECT_TRUE(less(nullptr, &a));
  EXPECT_FALSE(less(&a, nullptr));
  EXPECT_FALSE(less(nullptr, nullptr));
  EXPECT_FALSE(less(&a, &a));
}

}  // namespace
