/*
 * Checks two user tables of a hundred entries each, one with spectrum rows and one with time and
 * value points. SpectrumWithRows and FilledHistory build the filled objects that the tests then
 * copy, compare or change in one place. Comparison goes by bytes over the whole table, so a
 * no-value marker matches itself while 0.0 and -0.0 differ. The spectrum's row count is not set by
 * the tests but follows from where the first zero stands.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "objects/model_class_checks.h"
#include "tarvexpipedb/pipe_user_tables.h"
#include "text/no_value.h"

namespace {

using model_class_checks::ExpectCopiesEveryMember;
using model_class_checks::ExpectSameAsCases;
using model_class_checks::ExpectSameFloat;
using tarvex::NoValue;

// --- CPipeSpectrumUser ---

// A spectrum whose first `rows` rows hold non-zero pairs.
CPipeSpectrumUser SpectrumWithRows(int rows) {
  CPipeSpectrumUser s;
  s.SetId(1);
  s.SetLabel("LBL");
  // Kind 2 is not the default 1, so the comparison case that sets it to 1 makes a real change.
  s.SetSpectrumKind(2);
  for (int r = 0; r < rows; ++r) {
    // The + 1 keeps row 0 from being zero: its pair is (0.1, 2) and that of row 4 is about (0.5,
    // 6).
    s.SetFirstColumn(r, 0.1f * (r + 1));
    s.SetSecondColumn(r, 2.0f + r);
  }
  return s;
}

TEST(PipeSpectrumUser, Defaults) {
  CPipeSpectrumUser s;
  EXPECT_EQ(s.GetType(), TarvexPipeDb::PipeSpectrumUser);
  EXPECT_EQ(s.GetSpectrumKind(), 1);
  for (int r = 0; r < CPipeSpectrumUser::kMaxRows; ++r) {
    EXPECT_EQ(s.GetFirstColumn(r), 0.0f);
    EXPECT_EQ(s.GetSecondColumn(r), 0.0f);
  }
  // Row 0 always counts, so even a table of zeros has one row.
  EXPECT_EQ(s.GetRowCount(), 1u);
}

TEST(PipeSpectrumUser, CopiesEveryMember) {
  ExpectCopiesEveryMember<CPipeSpectrumUser>(
      SpectrumWithRows(100), [](const CPipeSpectrumUser& c, const CPipeSpectrumUser& s) {
        EXPECT_EQ(c.GetSpectrumKind(), s.GetSpectrumKind());
        for (int r = 0; r < CPipeSpectrumUser::kMaxRows; ++r) {
          ExpectSameFloat(c.GetFirstColumn(r), s.GetFirstColumn(r));
          ExpectSameFloat(c.GetSecondColumn(r), s.GetSecondColumn(r));
        }
      });
}

TEST(PipeSpectrumUser, RowCountEndsAtTheFirstRowWithAZero) {
  struct Case {
    std::string name;
    std::function<CPipeSpectrumUser()> make;
    unsigned rows;
  } cases[] = {
      {"every value zero", [] { return CPipeSpectrumUser(); }, 1},
      {"row 0 alone", [] { return SpectrumWithRows(1); }, 1},
      {"rows 0-4, then a zero second value before filled rows",
       [] {
         CPipeSpectrumUser s = SpectrumWithRows(10);
         // Rows 6 to 9 are still filled, but counting stops at row 5, which leaves rows 0 to 4.
         s.SetSecondColumn(5, 0.0f);
         return s;
       },
       5},
      {"a zero first value ends it too",
       [] {
         CPipeSpectrumUser s = SpectrumWithRows(10);
         // A zero in either column is enough to end the count, here at row 3.
         s.SetFirstColumn(3, 0.0f);
         return s;
       },
       3},
      {"row 0 counts even when zero",
       [] {
         CPipeSpectrumUser s = SpectrumWithRows(4);
         // Row 0 is counted without looking at its values. Rows 1 to 3 follow and the untouched
         // row 4 ends the count at 4.
         s.SetFirstColumn(0, 0.0f);
         s.SetSecondColumn(0, 0.0f);
         return s;
       },
       4},
      {"negative and no-value entries are non-zero",
       [] {
         CPipeSpectrumUser s = SpectrumWithRows(2);
         // Row 2 lies just behind the two filled rows. Neither -1 nor the marker equals zero, so
         // it counts as the third.
         s.SetFirstColumn(2, -1.0f);
         s.SetSecondColumn(2, NoValue());
         return s;
       },
       3},
      {"all hundred rows", [] { return SpectrumWithRows(100); }, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.make().GetRowCount(), c.rows);
  }
}

TEST(PipeSpectrumUser, SameAsComparesKindAndBothColumnsByteByByte) {
  // Only 20 rows are filled, yet changes in rows 50 and 99 must be noticed: the comparison covers
  // the full table, not just the rows that GetRowCount reports.
  ExpectSameAsCases<CPipeSpectrumUser>(SpectrumWithRows(20), {
      {"spectrumKind", [](CPipeSpectrumUser& s) { s.SetSpectrumKind(1); }, false},
      {"first column", [](CPipeSpectrumUser& s) { s.SetFirstColumn(0, 9.0f); }, false},
      {"second column, last row", [](CPipeSpectrumUser& s) { s.SetSecondColumn(99, 9.0f); }, false},
      {"-0.0 against 0.0 in an unused row", [](CPipeSpectrumUser& s) { s.SetFirstColumn(50, -0.0f); }, false},
  });
  // Compared as floats, the NaN marker would make this object differ from itself.
  CPipeSpectrumUser withMarker = SpectrumWithRows(3);
  withMarker.SetSecondColumn(1, NoValue());
  EXPECT_TRUE(withMarker.IsSameAs(withMarker));
}

// --- CPipeHistoryUser ---

CPipeHistoryUser FilledHistory() {
  CPipeHistoryUser h;
  h.SetId(2);
  h.SetLabel("LBL");
  for (int p = 0; p < CPipeHistoryUser::kMaxPoints; ++p) {
    // Point 0 gets time 0.0, which the -0.0 comparison case relies on. The values alternate
    // between -1 and 1, so setting one to 0 is a change.
    h.SetTime(p, 0.01f * p);
    h.SetValue(p, p % 2 ? 1.0f : -1.0f);
  }
  return h;
}

TEST(PipeHistoryUser, DefaultsAndCopies) {
  CPipeHistoryUser h;
  EXPECT_EQ(h.GetType(), TarvexPipeDb::PipeHistoryUser);
  for (int p = 0; p < CPipeHistoryUser::kMaxPoints; ++p) {
    EXPECT_EQ(h.GetTime(p), 0.0f);
    EXPECT_EQ(h.GetValue(p), 0.0f);
  }
  ExpectCopiesEveryMember<CPipeHistoryUser>(FilledHistory(), [](const CPipeHistoryUser& c, const CPipeHistoryUser& s) {
    for (int p = 0; p < CPipeHistoryUser::kMaxPoints; ++p) {
      ExpectSameFloat(c.GetTime(p), s.GetTime(p));
      ExpectSameFloat(c.GetValue(p), s.GetValue(p));
    }
  });
}

TEST(PipeHistoryUser, SameAsComparesBothArraysByteByByte) {
  ExpectSameAsCases<CPipeHistoryUser>(FilledHistory(), {
      {"a time", [](CPipeHistoryUser& h) { h.SetTime(99, 5.0f); }, false},
      {"a value", [](CPipeHistoryUser& h) { h.SetValue(0, 0.0f); }, false},
      {"-0.0 against 0.0", [](CPipeHistoryUser& h) { h.SetTime(0, -0.0f); }, false},
  });
  CPipeHistoryUser withMarker = FilledHistory();
  withMarker.SetValue(7, NoValue());
  // Comparing with a separate copy also shows that copying keeps the marker's bytes.
  EXPECT_TRUE(withMarker.IsSameAs(CPipeHistoryUser(withMarker)));
}

TEST(PipeHistoryUser, PointsOutsideTheTableAreIgnored) {
  CPipeHistoryUser h = FilledHistory();
  const CPipeHistoryUser before = h;
  // Valid points are 0 to 99. Both writes are dropped, and the comparison with the earlier copy
  // shows that no other point was hit instead.
  h.SetTime(100, 1.0f);
  h.SetValue(-1, 1.0f);
  EXPECT_EQ(h.GetTime(100), 0.0f);
  EXPECT_TRUE(h.IsSameAs(before));
}

}  // namespace
