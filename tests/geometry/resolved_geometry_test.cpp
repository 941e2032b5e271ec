// The geometry of a copy: what the picture of the model is drawn from. It
// must be what a save computes, and leave the model in hand as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "geometry/resolved_geometry.h"
#include "geometry_store.h"
#include "records/centre_record.h"
#include "saved_rows.h"
#include "store/row_index.h"
#include "support/temp_folder.h"

namespace tarvex::test {
namespace {

void ExpectSame(Vec3 a, Vec3 b) {
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  EXPECT_EQ(a.z, b.z);
}

class ResolvedGeometryOfCopy : public GeometryStore {
 protected:
  testing::TempFolder folder_;
  testing::ScopedCurrentFolder restore_{std::filesystem::current_path()};
};

TEST_F(ResolvedGeometryOfCopy, GivesWhatTheSaveWritesAndLeavesTheStoreAlone) {
  CTarvexPipeDb db;
  db.NewFile();
  bench_model::AddBendRunModel(*db.GetAllPipeObjects(), 300, bench_model::Mix::kMixed);
  WriteRowsAsTheSaveDoes(*db.GetAllPipeObjects());
  const StoreSnapshot written = StoreSnapshot::Take();
  const int rows = RowCount();

  ResolvedGeometry geometry = ResolveGeometryOfCopy();
  EXPECT_TRUE(StoreSnapshot::Take() == written);

  ASSERT_TRUE(db.SaveFile((folder_.Path() / "model.dbs").c_str(), false));
  ASSERT_EQ(geometry.positions.size(), static_cast<size_t>(rows));
  int bends = 0, points = 0;
  for (const ResolvedPosition& at : geometry.positions) {
    SCOPED_TRACE("position " + std::to_string(at.position));
    ASSERT_EQ(at.isPointRow, IsPointRowAt(at.position));
    if (!at.isPointRow) continue;
    ++points;
    RecordView row(RecordAtRow(at.position));
    EXPECT_EQ(at.label, row.Text(row_record::kLabel, row_record::kLabelLength));
    ExpectSame(at.point, PointOf(row));
    ASSERT_EQ(at.isBend, row.Type() == row_record::kBendType);
    if (!at.isBend) continue;
    ++bends;
    EXPECT_EQ(at.bend.computed, Computed(at.position));
    EXPECT_EQ(at.bend.radius, RadiusOf(at.position));
    ExpectSame(at.bend.nearTangent, NearOf(at.position));
    ExpectSame(at.bend.farTangent, FarOf(at.position));
    ExpectSame(at.bend.centre, CentreOf(at.position));
    EXPECT_FALSE(at.bend.hasMid);
  }
  // Empty rows are no points of the copy, as the save removes them.
  EXPECT_GT(points, 200);
  EXPECT_EQ(bends, 28);  // every tenth position but 130 and 260, which hold comments
  EXPECT_FALSE(geometry.positions[18].isPointRow);  // position 19, an empty row
  db.Exit();
}

TEST_F(ResolvedGeometryOfCopy, ShowsABendsMidPoint) {
  UseUnits(TarvexPipeDb::Metric);
  AddRow(1, From({"0", "0", "0"}, "A"));
  AddBend(2, To({"10", "0", "0"}, "B"), {"2", true});
  AddRow(3, To({"0", "10", "0"}, "C"));
  ResolvedGeometry geometry = ResolveGeometryOfCopy();
  ASSERT_EQ(geometry.positions.size(), 3u);
  const ResolvedBend& bend = geometry.positions[1].bend;
  EXPECT_TRUE(bend.computed);
  EXPECT_TRUE(bend.hasMid);
  ExpectNear(bend.mid, {8 + std::sqrt(2.0), 2 - std::sqrt(2.0), 0});
  EXPECT_EQ(geometry.positions[2].label, "C");
  ExpectNear(geometry.positions[2].point, {10, 10, 0});
  EXPECT_TRUE(IsUnwritten(MidOf(2)));  // the store in hand is not the copy
}

}  // namespace
}  // namespace tarvex::test
