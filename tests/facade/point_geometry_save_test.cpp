// What a save writes of the model's geometry, through NewFile, the
// inventory, SaveFile and OpenFile: a run of bends in every unit system
// against an independent computation, saves that repeat themselves, and the
// faults of the save's geometry that are mended.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "facade_fixture.h"
#include "geometry/point_records.h"
#include "records/centre_record.h"
#include "records/fitting_records.h"
#include "records/row_record.h"
#include "store/row_index.h"
#include "support/piping_records.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_element_loads.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_row.h"
#include "text/no_value.h"

namespace tarvex::test {
namespace {

using TarvexPipeDb::English;
using TarvexPipeDb::Metric;
using TarvexPipeDb::SI;
namespace rr = row_record;

struct Point {
  double x, y, z;
};
Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point operator*(double s, Point a) { return {s * a.x, s * a.y, s * a.z}; }
double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point Unit(Point a) { return (1 / std::sqrt(Dot(a, a))) * a; }

// A bend as the textbook draws it: the tangent length r tan(θ/2) along each
// leg, the centre on the bisector of the legs at r / cos(θ/2) from the
// corner, the mid point on the arc halfway.
struct Bend {
  Point nearTangent, farTangent, centre, mid;
};
Bend TextbookBend(Point before, Point corner, Point after, double r) {
  Point in = Unit(before - corner), out = Unit(after - corner);
  double deflection = M_PI - std::acos(Dot(in, out));
  double tangent = r * std::tan(deflection / 2);
  Point centre = corner + (r / std::cos(deflection / 2)) * Unit(in + out);
  return {corner + tangent * in, corner + tangent * out, centre, centre + r * Unit(corner - centre)};
}

// The run: 90 degrees in plane, 45 out of it, 90 out of plane, 90 again;
// the middle two bends carry an element "mid".
const std::vector<Point> kRun = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10, 17, 7}, {20, 17, 7}, {20, 17, 17}};
constexpr int kFirstBend = 2;  // positions 2 .. 5 are bends
const bool kMid[] = {false, true, true, false};

struct SystemCase {
  const char* name;
  TarvexPipeDb::TarvexPipeUnits system;
  double scale;          // model length units per run unit
  const char* radiusWord;  // the first three bends
  double radius;         // in model length units
  double longRadius;     // the last bend: "Long" of named size 4
};

void PrintTo(const SystemCase& c, std::ostream* out) { *out << c.name; }

class RunOfBends : public FacadeTest, public ::testing::WithParamInterface<SystemCase> {
 protected:
  void BuildRun(CTarvexPipeDb& db, const SystemCase& c) {
    db.NewFile();
    Units(db)->SetInputUnits(c.system);
    Units(db)->SetOutputUnits(c.system);
    CObjectInventory& inventory = *db.GetAllPipeObjects();
    CPipeDef* definition = AddNewObject<CPipeDef>(inventory, 1, "1");
    definition->SetIsNamedSize(1);
    definition->SetSizeText("4");
    for (size_t i = 0; i < kRun.size(); ++i) {
      int id = static_cast<int>(i) + 1;
      CPipeRow* row = AddNewObject<CPipeRow>(inventory, id, ("P" + std::to_string(id)).c_str());
      row->SetKind(i == 0 ? "From" : "To");
      Point step = i == 0 ? kRun[0] : kRun[i] - kRun[i - 1];
      row->SetCoord1(std::to_string(static_cast<int>(step.x * c.scale)).c_str());
      row->SetCoord2(std::to_string(static_cast<int>(step.y * c.scale)).c_str());
      row->SetCoord3(std::to_string(static_cast<int>(step.z * c.scale)).c_str());
      row->SetDefId(1);
      int bend = id - kFirstBend;
      if (bend < 0 || bend > 3) continue;
      AddNewObject<CPipeCenter>(inventory, id, bend == 3 ? "Long" : c.radiusWord);
      row->SetCenterId(id);
      if (kMid[bend]) {
        AddNewObject<CPipeMass>(inventory, id, "M")->SetLocation("mid");
        row->SetExtraDataId1(id);
      }
    }
  }
};

TEST_P(RunOfBends, SavesTheGeometryOfAnIndependentComputation) {
  const SystemCase& c = GetParam();
  CTarvexPipeDb db;
  BuildRun(db, c);
  fs::path path = folder_.Path() / "run.dbs";
  ASSERT_TRUE(db.SaveFile(path.c_str(), false));
  db.Exit();
  ResetState();
  ASSERT_TRUE(db.OpenFile(path.c_str()));

  const double tolerance = 2e-6 * 20 * c.scale;  // float precision over the run's extent
  auto expectAt = [&](Vec3 actual, Point expected, const char* what) {
    EXPECT_NEAR(actual.x, c.scale * expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, c.scale * expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, c.scale * expected.z, tolerance) << what;
  };
  for (size_t i = 0; i < kRun.size(); ++i) {
    int position = static_cast<int>(i) + 1;
    SCOPED_TRACE("position " + std::to_string(position));
    RecordView row = RowAt(position);
    expectAt(PointOf(row), kRun[i], "point");
    // The row objects of the reopened model show the resolved point.
    auto* object = Held<CPipeRow>(db, position, TarvexPipeDb::PipeRow);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetValue(2), row.Float(rr::kValues[1]));
    int bend = position - kFirstBend;
    if (bend < 0 || bend > 3) continue;
    double radius = bend == 3 ? c.longRadius : c.radius;
    Bend expected = TextbookBend(kRun[i - 1], kRun[i], kRun[i + 1], radius / c.scale);
    ASSERT_EQ(row.Type(), rr::kBendType);
    EXPECT_TRUE(HasRowFlag(row, row_flags::kBendComputed));
    RecordView centre = At(row.Word(rr::kBendCentre));
    EXPECT_NEAR(centre.Float(centre_record::kRadius), radius, 1e-6 * radius);
    expectAt(BendPointOf(At(row.Word(rr::kBendNear))), expected.nearTangent, "near tangent");
    expectAt(BendPointOf(At(row.Word(rr::kBendFar))), expected.farTangent, "far tangent");
    expectAt(CentrePointOf(centre), expected.centre, "centre");
    ASSERT_EQ(row.Word(rr::kBendMid) != 0, kMid[bend]);
    if (kMid[bend]) expectAt(BendPointOf(At(row.Word(rr::kBendMid))), expected.mid, "mid point");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Systems, RunOfBends,
    ::testing::Values(SystemCase{"English: feet, a radius in inches", English, 1, "24", 24 * 0.083333336, 0.5},
                      SystemCase{"metric: centimetres", Metric, 100, "60", 60, 1.5 * 4 * 2.54},
                      SystemCase{"SI: millimetres", SI, 1000, "600", 600, 1.5 * 4 * 25.4}));

// What the save computed at each position, whichever records hold it: the
// row record without its links, and the bend's points and centre record
// without their owner links.
std::vector<std::string> GeometryOfRows() {
  auto bytes = [](RecordView record, int from, int to) { return BytesOf(record, from, to - from); };
  std::vector<std::string> rows;
  for (int position = 1; position <= RowCount(); ++position) {
    RecordView row = RowAt(position);
    std::string geometry = bytes(row, 0, rr::kDefinition) + bytes(row, rr::kFlags, rr::kBendNear);
    if (row.Type() == rr::kBendType) {
      for (int word : {rr::kBendNear, rr::kBendFar, rr::kBendMid})
        if (row.Word(word)) geometry += bytes(At(row.Word(word)), bend_record::kPositionWord, kRecordSize);
      geometry += bytes(At(row.Word(rr::kBendCentre)), centre_record::kRadiusWord, kRecordSize);
    }
    rows.push_back(geometry);
  }
  return rows;
}

int RecordsInUse() {
  int used = 0;
  for (int index = 1; index <= RecordCount(); ++index) used += GetRecord(index)[0] != kFreeRecordType;
  return used;
}

// The geometry is idempotent: every save writes what the first did, and the
// records in use stay as many.
TEST_F(RunOfBends, SavingAgainWritesTheSameGeometry) {
  CTarvexPipeDb db;
  BuildRun(db, {"metric", Metric, 100, "60", 60, 0});
  fs::path path = folder_.Path() / "again.dbs";
  std::vector<std::vector<std::string>> geometry;
  std::vector<int> inUse;
  for (int save = 0; save < 3; ++save) {
    ASSERT_TRUE(db.SaveFile(path.c_str(), false));
    geometry.push_back(GeometryOfRows());
    inUse.push_back(RecordsInUse());
  }
  EXPECT_EQ(geometry[1], geometry[0]);
  EXPECT_EQ(geometry[2], geometry[0]);
  EXPECT_EQ(inUse[1], inUse[0]);
  EXPECT_EQ(inUse[2], inUse[0]);
  EXPECT_TRUE(HasRowFlag(RowAt(3), row_flags::kBendComputed));
}

// A reducer whose weight is left blank gets it computed at every save, also
// in a model that was opened from a file: a blank field opens as no value.
TEST_F(FacadeTest, ABlankReducerWeightOfAnOpenedModelIsComputed) {
  MakeStore(32);
  DefinitionFields big{"1", "4", false, "40", {"4.5", "0.237"}};
  DefinitionFields small{"2", "2", false, "40", {"2.375", "0.154"}};
  PutDefinitionRecord(3, big);
  PutDefinitionRecord(4, small);
  PutMaterialRecord(5, {"1", "", "0.283"});
  RecordView reducer = Put(6, reducer_record::kType);
  reducer.SetText(reducer_record::kValue, 9, std::string(8, ' '));
  RowFields start{rr::kPointType, 0, 'F', "A", {"0", "0", "0"}, {}, 3, 0, 5, {6, 0, 0}};
  RowFields end{rr::kPointType, 0, ' ', "B", {"10", "0", "0"}, {10, 0, 0}, 4, 0, 5};
  PutRowRecord(1, 1, start);
  PutRowRecord(2, 2, end);
  RebuildFreeList();
  fs::path path = folder_.Path() / "reducer.dbs";
  WriteModel(path);

  CTarvexPipeDb db;
  ASSERT_TRUE(db.OpenFile(path.c_str()));
  CPipeRow* row = Held<CPipeRow>(db, 1, TarvexPipeDb::PipeRow);
  ASSERT_NE(row, nullptr);
  auto* item = Held<CPipeReducer>(db, row->GetExtraDataId1(), TarvexPipeDb::PipeExtraData);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(IsNoValue(item->GetValue()));
  ASSERT_TRUE(db.SaveFile(path.c_str(), false));
  EXPECT_TRUE(IsNoValue(item->GetValue()));  // the objects keep what they hold

  ResetState();
  ASSERT_TRUE(db.OpenFile(path.c_str()));
  row = Held<CPipeRow>(db, 1, TarvexPipeDb::PipeRow);
  item = Held<CPipeReducer>(db, row->GetExtraDataId1(), TarvexPipeDb::PipeExtraData);
  ASSERT_NE(item, nullptr);
  const double area1 = M_PI / 4 * (4.5 * 4.5 - 4.026 * 4.026), area2 = M_PI / 4 * (2.375 * 2.375 - 2.067 * 2.067);
  EXPECT_NEAR(item->GetValue(), 0.283 * 120 * (area1 + area2) / 2, 0.006);
}

// Rows without a label are no repeats of each other: an empty row between
// two of them is dropped, and the row after it is placed from its own texts
// rather than copied from the freed record.
TEST_F(FacadeTest, RowsWithoutALabelAreNoChain) {
  MakeStore(16);
  PutRowRecord(1, 1, {rr::kPointType, 0, 'F', "", {"1", "0", "0"}, {1, 0, 0}});
  PutRowRecord(2, 2, {rr::kPointType, 0, ' ', "", {"", "", ""}, {1, 0, 0}});
  PutRowRecord(3, 3, {rr::kPointType, 0, ' ', "", {"1", "0", "0"}, {2, 0, 0}});
  RebuildFreeList();
  fs::path path = folder_.Path() / "blank.dbs";
  WriteModel(path);

  CTarvexPipeDb db;
  ASSERT_TRUE(db.OpenFile(path.c_str()));
  for (int id = 1; id <= 3; ++id) EXPECT_FALSE(Held<CPipeRow>(db, id, TarvexPipeDb::PipeRow)->IsRepeatedLabel()) << id;
  Held<CPipeRow>(db, 3, TarvexPipeDb::PipeRow)->SetCoord1("4");
  ASSERT_TRUE(db.SaveFile(path.c_str(), false));
  EXPECT_EQ(RowIndexEntry(2), 0);
  EXPECT_EQ(RowAt(3).Word(rr::kChainPrevious), 0);
  EXPECT_EQ(PointOf(RowAt(3)).x, 5.0);
}

// A row that repeats an earlier row's label is that point again: the save
// copies the point and writes the step to it as the row's texts, which a
// reopened model shows.
TEST_F(FacadeTest, ARepeatedLabelIsTheEarlierPointAgain) {
  CTarvexPipeDb db;
  db.NewFile();
  CObjectInventory& inventory = *db.GetAllPipeObjects();
  const char* labels[] = {"A", "B", "A"};
  const char* steps[][3] = {{"1", "2", "3"}, {"10", "0", "0"}, {"7", "7", "7"}};
  for (int id = 1; id <= 3; ++id) {
    CPipeRow* row = AddNewObject<CPipeRow>(inventory, id, labels[id - 1]);
    row->SetKind(id == 1 ? "From" : "To");
    row->SetCoord1(steps[id - 1][0]);
    row->SetCoord2(steps[id - 1][1]);
    row->SetCoord3(steps[id - 1][2]);
    row->SetRepeatedLabel(id == 3);
  }
  fs::path path = folder_.Path() / "repeat.dbs";
  ASSERT_TRUE(db.SaveFile(path.c_str(), false));
  ResetState();
  ASSERT_TRUE(db.OpenFile(path.c_str()));
  CPipeRow* repeat = Held<CPipeRow>(db, 3, TarvexPipeDb::PipeRow);
  ASSERT_NE(repeat, nullptr);
  EXPECT_TRUE(repeat->IsRepeatedLabel());
  EXPECT_EQ(repeat->GetValue(1), 1.0f);
  EXPECT_EQ(repeat->GetValue(2), 2.0f);
  EXPECT_EQ(repeat->GetValue(3), 3.0f);
  EXPECT_STREQ(repeat->GetCoord1(), "-10.000 ");
  EXPECT_STREQ(repeat->GetCoord2(), "0.000   ");
  EXPECT_STREQ(repeat->GetCoord3(), "0.000   ");
}

}  // namespace
}  // namespace tarvex::test
