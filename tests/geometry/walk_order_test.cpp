// The save skips the resolution walks that would rewrite the bytes an
// earlier walk wrote. Here the records it leaves are compared byte for byte
// with those of the literal order, which walks to the row count for every
// bend and at every row of the last check that asks for it.
#include <gtest/gtest.h>

#include "geometry/point_geometry.h"
#include "geometry_store.h"
#include "saved_rows.h"
#include "store/row_index.h"

namespace tarvex::test {
namespace {

using bench_model::Mix;

// The literal order of the save's two geometry steps.
void LiteralOrder() {
  GeometryWalks walks(GeometryWalks::Order::kEveryWalk);
  for (int p = 1; p <= RowCount(); ++p) {
    uint8_t* record = RecordAtRow(p);
    if (!record || RecordView(record).Type() != row_record::kBendType) continue;
    SetCurrentRow(p);
    ResolvePointCoordinates(walks);
    ComputeBendGeometry(p);
  }
  GeometryWalks check(GeometryWalks::Order::kEveryWalk);
  CheckRowsForSave(check);
}

void SkippingOrder() {
  GeometryWalks walks;
  ResolvePointsAndBendsOfRows(walks);
  GeometryWalks check;
  CheckRowsForSave(check);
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
  const StoreSnapshot written = StoreSnapshot::Take();

  LiteralOrder();
  const StoreSnapshot literal = StoreSnapshot::Take();
  written.Restore();
  SkippingOrder();
  const StoreSnapshot skipping = StoreSnapshot::Take();

  EXPECT_TRUE(literal == skipping);
  EXPECT_FALSE(literal == written);  // the geometry did write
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

}  // namespace
}  // namespace tarvex::test
