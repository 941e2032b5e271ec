// Resolving the points of the rows from their coordinate texts, at record
// level: relative and absolute runs, feet-inch texts, comments between rows,
// new runs, and the rows of a label chain.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/point_geometry.h"
#include "geometry_store.h"

namespace tarvex::test {
namespace {

struct RunRow {
  char kind;  // 'F', ' ' or 'C' for a comment record
  std::array<std::string, 3> coords;
  Vec3 expected;
};

struct RunCase {
  const char* name;
  bool absolute;
  std::vector<RunRow> rows;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class Runs : public GeometryStore, public ::testing::WithParamInterface<RunCase> {};

TEST_P(Runs, ResolveEveryPointAtTheSave) {
  const RunCase& c = GetParam();
  SetAbsolute(c.absolute);
  for (size_t i = 0; i < c.rows.size(); ++i) {
    int position = static_cast<int>(i) + 1;
    const RunRow& row = c.rows[i];
    if (row.kind == 'C') {
      PutCommentRecord(position, Take(), "a comment");
      continue;
    }
    RowFields fields = From(row.coords, "N" + std::to_string(position));
    fields.kind = row.kind;
    AddRow(position, fields);
  }
  GeometryWalks walks;
  CheckRowsForSave(walks);
  for (size_t i = 0; i < c.rows.size(); ++i) {
    if (c.rows[i].kind == 'C') continue;
    SCOPED_TRACE("position " + std::to_string(i + 1));
    ExpectNear(PointAt(static_cast<int>(i) + 1), c.rows[i].expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Runs,
    ::testing::Values(
        RunCase{"a relative run",
                false,
                {{'F', {"0", "0", "0"}, {0, 0, 0}}, {' ', {"10", "0", "0"}, {10, 0, 0}}, {' ', {"0", "5", "0"}, {10, 5, 0}}}},
        RunCase{"an absolute run",
                true,
                {{'F', {"0", "0", "0"}, {0, 0, 0}}, {' ', {"10", "0", "0"}, {10, 0, 0}}, {' ', {"0", "5", "0"}, {0, 5, 0}}}},
        RunCase{"feet and inches",
                false,
                {{'F', {"1'", "0", "-6\""}, {1, 0, -0.5}}, {' ', {"5'6\"", "3\"1/2", "0"}, {6.5, 3.5 / 12, -0.5}}}},
        RunCase{"comments between rows",
                false,
                {{'F', {"1", "1", "1"}, {1, 1, 1}}, {'C', {}, {}}, {'C', {}, {}}, {' ', {"1", "0", "0"}, {2, 1, 1}}}},
        RunCase{"a new run starts from its own texts",
                false,
                {{'F', {"0", "0", "0"}, {0, 0, 0}},
                 {' ', {"5", "0", "0"}, {5, 0, 0}},
                 {'F', {"100", "0", "0"}, {100, 0, 0}},
                 {' ', {"0", "1", "0"}, {100, 1, 0}}}},
        RunCase{"an unreadable text reads as 0",
                false,
                {{'F', {"2", "2", "2"}, {2, 2, 2}}, {' ', {"abc", "1", "x'"}, {2, 3, 2}}}}));

// A row that repeats the label of an earlier one (word 70 names it) takes
// its point, and its texts are rewritten to say so.
struct ChainCase {
  const char* name;
  char kind;
  bool absolute;
  std::array<const char*, 3> texts;
};

void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.name; }

class ChainRows : public GeometryStore, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainRows, CopyTheEarlierPointAndRewriteTheirTexts) {
  const ChainCase& c = GetParam();
  SetAbsolute(c.absolute);
  RowFields first = From({"1", "2", "3"}, "A");
  first.word72 = 3;
  AddRow(1, first);
  AddRow(2, To({c.absolute ? "11" : "10", c.absolute ? "2" : "0", c.absolute ? "3" : "0"}, "B"));
  RowFields repeat = To({"99", "99", "99"}, "A");
  repeat.kind = c.kind;
  repeat.word70 = 1;
  AddRow(3, repeat);
  AddRow(4, To({"0", "0", c.absolute ? "4" : "1"}, "C"));

  GeometryWalks walks;
  CheckRowsForSave(walks);

  ExpectNear(PointAt(2), {11, 2, 3});
  ExpectNear(PointAt(3), {1, 2, 3});
  ExpectNear(PointAt(4), {c.absolute ? 0.0 : 1, c.absolute ? 0.0 : 2, 4});
  for (int n = 0; n < 3; ++n) EXPECT_EQ(CoordText(3, n), c.texts[static_cast<size_t>(n)]) << n;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChainRows,
    ::testing::Values(ChainCase{"a To row: the steps from the point before", ' ', false,
                                {"-10.000 ", "0.000   ", "0.000   "}},
                      ChainCase{"a From row: the point itself", 'F', false, {"1.000   ", "2.000   ", "3.000   "}},
                      // Absolute coordinates are never steps.
                      ChainCase{"a To row with absolute coordinates: the point itself", ' ', true,
                                {"1.000   ", "2.000   ", "3.000   "}}));

// A copied point too large for eight characters is written in the exponent
// form, never as an empty text or one that runs into the next field.
TEST_F(GeometryStore, AChainTextKeepsWithinItsField) {
  AddRow(1, From({"99999999", "0", "0"}, "X"));
  AddRow(2, To({"99999999", "0", "0"}, "A"));  // 199999998, as a float 2e8
  RowFields repeat = From({"0", "0", "0"}, "A");
  repeat.word70 = 2;
  AddRow(3, repeat);
  GeometryWalks walks;
  CheckRowsForSave(walks);
  EXPECT_EQ(CoordText(3, 0), "2.00e+08");
  EXPECT_EQ(RowRecord(3).Byte(row_record::kCoords[0] + 8), 0);
}

// A chain link that names the row itself or a later one is damage: the row
// is read from its own texts.
TEST_F(GeometryStore, AChainLinkForwardIsNoChain) {
  AddRow(1, From({"1", "0", "0"}, "A"));
  RowFields row = To({"1", "0", "0"}, "A");
  row.word70 = 3;
  AddRow(2, row);
  AddRow(3, To({"1", "0", "0"}, "A"));
  GeometryWalks walks;
  CheckRowsForSave(walks);
  ExpectNear(PointAt(2), {2, 0, 0});
  ExpectNear(PointAt(3), {3, 0, 0});
  EXPECT_EQ(CoordText(2, 0), "1       ");
}

}  // namespace
}  // namespace tarvex::test
