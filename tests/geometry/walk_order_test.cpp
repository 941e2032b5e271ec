// The save skips the resolution walks that would rewrite the bytes an
// earlier walk wrote. Here the records it leaves are compared byte for byte
// with those of the literal order, which walks to the row count for every
// bend and at every row of the last check that asks for it.
#include <gtest/gtest.h>

#include "geometry/point_geometry.h"
#include "geometry_store.h"
#include "literal_order.h"
#include "saved_rows.h"
#include "store/row_index.h"

namespace tarvex::test {
namespace {

using bench_model::Mix;

struct OrdersCompared {
  bool same;   // both orders left the same bytes
  bool wrote;  // and those differ from the store they started from
};

// The literal order and the save's, each from the store as it stands.
OrdersCompared CompareOrders() {
  const StoreSnapshot written = StoreSnapshot::Take();
  GeometryInLiteralOrder();
  const StoreSnapshot literal = StoreSnapshot::Take();
  written.Restore();
  GeometryInSaveOrder();
  return {StoreSnapshot::Take() == literal, !(literal == written)};
}

struct ModelCase {
  const char* name;
  int rows;
  Mix mix;
  bool absolute;
  int computedBends;  // at least: so that the comparison covers computed bends
};

void PrintTo(const ModelCase& c, std::ostream* out) { *out << c.name; }

class WalkOrder : public ::testing::TestWithParam<ModelCase> {
 protected:
  void TearDown() override { ResetState(); }
};

TEST_P(WalkOrder, SkippingRepeatedWalksLeavesTheSameBytes) {
  const ModelCase& c = GetParam();
  ResetState();
  CTarvexPipeDb db;
  db.NewFile();
  bench_model::AddBendRunModel(*db.GetAllPipeObjects(), c.rows, c.mix);
  WriteRowsAsTheSaveDoes(*db.GetAllPipeObjects());
  WriteWord(State().header.modelHeader.data() + model_header::kCoordAbsolute, c.absolute ? 1 : 0);
  ASSERT_EQ(WalkOrderOfStore(), GeometryWalks::Order::kSkipRepeated);
  const OrdersCompared compared = CompareOrders();
  EXPECT_TRUE(compared.same);
  EXPECT_TRUE(compared.wrote);
  // The bends of the model were computed, so the comparison covers them.
  int computed = 0;
  for (int p = 1; p <= RowCount(); ++p)
    if (IsPointRowAt(p) && HasRowFlag(RecordView(RecordAtRow(p)), row_flags::kBendComputed)) ++computed;
  EXPECT_GE(computed, c.computedBends);
  db.Exit();
}

INSTANTIATE_TEST_SUITE_P(Models, WalkOrder,
                         ::testing::Values(
                             // The last row's bend has no next point.
                             ModelCase{"the benchmark model of 1,000 rows", 1000, Mix::kBendsOnly, false, 99},
                             ModelCase{"the benchmark model of 9,999 rows", 9999, Mix::kBendsOnly, false, 999},
                             ModelCase{"mixed rows, relative", 1000, Mix::kMixed, false, 80},
                             // Steps read as absolute points pile up: few bends are computed.
                             ModelCase{"mixed rows, absolute", 600, Mix::kMixed, true, 0}));

// Records that two rows name (a damaged file) make every walk run: a later
// walk could otherwise find what an earlier one read overwritten.
struct SharingCase {
  const char* name;
  int word;  // of the second bend, made to name the first bend's record there
};

void PrintTo(const SharingCase& c, std::ostream* out) { *out << c.name; }

class SharedRecords : public GeometryStore, public ::testing::WithParamInterface<SharingCase> {};

TEST_P(SharedRecords, MakeEveryWalkRun) {
  AddRow(1, From({"0", "0", "0"}));
  AddBend(2, To({"10", "0", "0"}));
  AddBend(3, To({"0", "10", "0"}));
  AddRow(4, To({"10", "0", "0"}));
  EXPECT_EQ(WalkOrderOfStore(), GeometryWalks::Order::kSkipRepeated);
  int16_t shared = GetParam().word == 0 ? static_cast<int16_t>(RowIndexEntry(2)) : RowRecord(2).Word(GetParam().word);
  if (GetParam().word == 0)
    SetRow(4, shared);
  else
    RowRecord(3).SetWord(GetParam().word, shared);
  EXPECT_EQ(WalkOrderOfStore(), GeometryWalks::Order::kEveryWalk);
}

INSTANTIATE_TEST_SUITE_P(Cases, SharedRecords,
                         ::testing::Values(SharingCase{"two positions, one row record", 0},
                                           SharingCase{"two bends, one far tangent record", row_record::kBendFar},
                                           SharingCase{"two bends, one centre record", row_record::kBendCentre}));

// A bend record whose kind letter says comment (a damaged file) is no point
// row, so no walk computes it; the save computes it as the literal order does.
class BendMarkedAsComment : public GeometryStore {};

TEST_F(BendMarkedAsComment, IsComputedAsInTheLiteralOrder) {
  AddRow(1, From({"0", "0", "0"}));
  AddBend(2, To({"10", "0", "0"}));
  AddRow(3, To({"0", "10", "0"}));
  RowRecord(2).SetByte(row_record::kKind, 'C');
  ASSERT_EQ(WalkOrderOfStore(), GeometryWalks::Order::kSkipRepeated);
  const OrdersCompared compared = CompareOrders();
  EXPECT_TRUE(compared.same);
  EXPECT_TRUE(compared.wrote);
}

}  // namespace
}  // namespace tarvex::test
