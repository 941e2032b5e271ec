// The save's last check of the rows at record level: which rows make it
// resolve the model anew, the points it stores, and the empty rows it drops.
#include <gtest/gtest.h>

#include "geometry/point_geometry.h"
#include "geometry_store.h"
#include "store/row_index.h"

namespace tarvex::test {
namespace {

// Rows whose points are all as their texts give them, with an uncomputed
// bend at the end: only a row that forces a resolution gets it computed.
struct ForcingCase {
  const char* name;
  char kind;
  int16_t word70, word72;
  bool resolves;
};

void PrintTo(const ForcingCase& c, std::ostream* out) { *out << c.name; }

class ResolutionForcing : public GeometryStore, public ::testing::WithParamInterface<ForcingCase> {};

TEST_P(ResolutionForcing, DecidesWhetherTheBendsAreComputed) {
  const ForcingCase& c = GetParam();
  UseUnits(TarvexPipeDb::Metric);
  RowFields first = From({"0", "0", "0"}, "A");
  first.word72 = c.word70 ? 2 : 0;
  AddRow(1, first);
  RowFields middle = To({"0", "0", "0"}, "A");
  middle.kind = c.kind;
  middle.word70 = c.word70;
  middle.word72 = c.word72;
  middle.values = {c.kind == 'C' ? 5.0f : 0.0f, 0, 0};
  AddRow(2, middle);
  RowFields bend = To({"10", "0", "0"}, "B");
  bend.values = {10, 0, 0};
  AddBend(3, bend);
  RowFields last = To({"0", "10", "0"}, "C");
  last.values = {10, 10, 0};
  AddRow(4, last);

  GeometryWalks walks;
  CheckRowsForSave(walks);

  EXPECT_EQ(Computed(3), c.resolves);
  EXPECT_EQ(!IsUnwritten(CentreOf(3)), c.resolves);
  ExpectNear(PointAt(2), {0, 0, 0});
}

INSTANTIATE_TEST_SUITE_P(Cases, ResolutionForcing,
                         ::testing::Values(ForcingCase{"a plain row that did not move", ' ', 0, 0, false},
                                           ForcingCase{"a comment row takes 0, 0, 0", 'C', 0, 0, true},
                                           ForcingCase{"a row chained to an earlier one", ' ', 1, 0, true},
                                           ForcingCase{"a row chained to a later one", ' ', 0, 3, true}));

// The recomputed point is stored even when it moved too little to resolve.
TEST_F(GeometryStore, TheCheckStoresEveryRecomputedPoint) {
  RowFields row = From({"1", "2", "3"});
  row.values = {1.00001f, 2, 3};
  AddRow(1, row);
  GeometryWalks walks;
  CheckRowsForSave(walks);
  EXPECT_EQ(PointAt(1).x, 1.0);
}

struct EmptyRowCase {
  const char* name;
  RowFields row;
  bool removed;
};

void PrintTo(const EmptyRowCase& c, std::ostream* out) { *out << c.name; }

RowFields Empty() {
  RowFields fields = To({"", "", ""});
  return fields;
}
RowFields With(RowFields fields, void (*change)(RowFields&)) {
  change(fields);
  return fields;
}

class EmptyRows : public GeometryStore, public ::testing::WithParamInterface<EmptyRowCase> {};

// The row in question stands last: removed, the row count shrinks.
TEST_P(EmptyRows, AreRemovedWithTheRowCountLowered) {
  const EmptyRowCase& c = GetParam();
  AddRow(1, From({"0", "0", "0"}, "A"));
  AddRow(2, To({"1", "0", "0"}, "B"));
  int index = Take();
  PutRowRecord(3, index, c.row);
  GeometryWalks walks;
  CheckRowsForSave(walks);
  EXPECT_EQ(RowCount(), c.removed ? 2 : 3);
  EXPECT_EQ(RowIndexEntry(3), c.removed ? 0 : index);
  EXPECT_EQ(IsFree(index), c.removed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmptyRows,
    ::testing::Values(
        EmptyRowCase{"a row with nothing in it", Empty(), true},
        EmptyRowCase{"a row with a label", With(Empty(), [](RowFields& f) { f.label = "X"; }), false},
        EmptyRowCase{"a row with a coordinate", With(Empty(), [](RowFields& f) { f.coords[2] = "1"; }), false},
        EmptyRowCase{"a row that starts a run", With(Empty(), [](RowFields& f) { f.kind = 'F'; }), false},
        EmptyRowCase{"a row that states a definition",
                     With(Empty(), [](RowFields& f) { f.flags = row_flags::kNewDef; }), false},
        EmptyRowCase{"a row that states a load case",
                     With(Empty(), [](RowFields& f) { f.flags = row_flags::kNewLoad; }), false},
        EmptyRowCase{"a row with element data", With(Empty(), [](RowFields& f) { f.slots[1] = 1; }), false},
        // Other bits of the flag word do not count.
        EmptyRowCase{"a row with only other flag bits",
                     With(Empty(), [](RowFields& f) { f.flags = row_flags::kBendComputed; }), true}));

// Empty entries at the end go with the last empty row; one in the middle
// leaves its position empty.
TEST_F(GeometryStore, TheRowCountFallsPastEveryTrailingEmptyEntry) {
  AddRow(1, From({"0", "0", "0"}, "A"));
  AddRow(2, Empty());
  AddRow(3, To({"1", "0", "0"}, "B"));
  AddRow(4, Empty());
  RecordView blankComment = Put(Take(), 0);
  blankComment.SetByte(row_record::kKind, ' ');
  SetRow(5, Take() - 1);
  SetRowCount(7);  // positions 6 and 7 name no record
  GeometryWalks walks;
  CheckRowsForSave(walks);
  EXPECT_EQ(RowCount(), 3);
  EXPECT_EQ(RowIndexEntry(2), 0);
  EXPECT_EQ(RowIndexEntry(4), 0);
  EXPECT_EQ(RowIndexEntry(5), 0);
  ExpectNear(PointAt(3), {1, 0, 0});
}

}  // namespace
}  // namespace tarvex::test
