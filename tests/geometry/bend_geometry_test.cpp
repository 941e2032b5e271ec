// The geometry of one bend at record level: the worked 90-degree bend, the
// degenerate bends and the radius of every kind of radius word.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/point_geometry.h"
#include "geometry_store.h"

namespace tarvex::test {
namespace {

using TarvexPipeDb::Custom;
using TarvexPipeDb::English;
using TarvexPipeDb::Metric;
using TarvexPipeDb::SI;

class BendGeometry : public GeometryStore {};

// The bend at (10, 0, 0) between (0, 0, 0) and (10, 10, 0), radius 2 in a
// system whose small length factor is 1, from the texts of relative rows.
TEST_F(BendGeometry, NinetyDegreeBendOfRadiusTwo) {
  UseUnits(Metric);
  AddRow(1, From({"0", "0", "0"}));
  AddBend(2, To({"10", "0", "0"}), {"2", true});
  AddRow(3, To({"0", "10", "0"}));
  GeometryWalks walks;
  ResolvePointsAndBendsOfRows(walks);

  EXPECT_TRUE(Computed(2));
  EXPECT_FLOAT_EQ(RadiusOf(2), 2.0f);
  ExpectNear(NearOf(2), {8, 0, 0});
  ExpectNear(FarOf(2), {10, 2, 0});
  ExpectNear(CentreOf(2), {8, 2, 0});
  ExpectNear(MidOf(2), {8 + std::sqrt(2.0), 2 - std::sqrt(2.0), 0});
}

struct DegenerateCase {
  const char* name;
  Vec3 before, bend, after;
  const char* radiusWord;
  bool bendRowIsFrom;
  // What the computation got to write before it gave up.
  bool radiusWritten, nearWritten, farWritten;
};

void PrintTo(const DegenerateCase& c, std::ostream* out) { *out << c.name; }

class DegenerateBends : public GeometryStore, public ::testing::WithParamInterface<DegenerateCase> {};

RowFields PointRow(char kind, Vec3 point) {
  RowFields fields;
  fields.kind = kind;
  fields.values = {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
  return fields;
}

TEST_P(DegenerateBends, ClearTheFlagAndWriteNoCentre) {
  const DegenerateCase& c = GetParam();
  UseUnits(Metric);
  AddRow(1, PointRow('F', c.before));
  AddBend(2, PointRow(c.bendRowIsFrom ? 'F' : ' ', c.bend), {c.radiusWord, true});
  AddRow(3, PointRow(' ', c.after));
  RowRecord(2).SetWord(row_record::kFlags, row_flags::kBendComputed);

  ComputeBendGeometry(2);

  EXPECT_FALSE(Computed(2));
  EXPECT_EQ(RadiusOf(2) != kUnwritten, c.radiusWritten);
  EXPECT_EQ(!IsUnwritten(NearOf(2)), c.nearWritten);
  EXPECT_EQ(!IsUnwritten(FarOf(2)), c.farWritten);
  EXPECT_TRUE(IsUnwritten(CentreOf(2)));
  EXPECT_TRUE(IsUnwritten(MidOf(2)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DegenerateBends,
    ::testing::Values(
        DegenerateCase{"coincident points", {10, 0, 0}, {10, 0, 0}, {10, 10, 0}, "2", false, true, false, false},
        DegenerateCase{"straight through", {0, 0, 0}, {10, 0, 0}, {20, 0, 0}, "2", false, true, false, false},
        DegenerateCase{"tangent longer than the incoming leg", {0, 0, 0}, {10, 0, 0}, {10, 50, 0}, "20", false,
                       true, true, false},
        DegenerateCase{"tangent longer than the outgoing leg", {0, 0, 0}, {100, 0, 0}, {100, 1, 0}, "2", false, true,
                       true, true},
        // The legs run out almost the same way: 1 - G² is below 1e-12, the
        // tangents fit, and the centre would be divided by a vanishing root.
        DegenerateCase{"legs that fold back", {-1e6, 0, 0}, {0, 0, 0}, {-1e6, 1, 0}, "0.1", false, true, true,
                       true},
        DegenerateCase{"a bend that starts a run", {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, "2", true, false, false,
                       false}));

// A leg that the previous bend already took half of: the next bend's
// tangent must fit in what is left of it, from the far tangent point on.
TEST_F(BendGeometry, ALegAlreadyUsedByThePreviousBend) {
  UseUnits(Metric);
  AddRow(1, From({"0", "0", "0"}));
  AddBend(2, To({"10", "0", "0"}));
  AddBend(3, To({"0", "3", "0"}));  // (10, 3, 0): 1 of the 3 left after the far tangent at (10, 2, 0)
  AddRow(4, To({"10", "0", "0"}));
  GeometryWalks walks;
  ResolvePointsAndBendsOfRows(walks);

  EXPECT_TRUE(Computed(2));
  ExpectNear(FarOf(2), {10, 2, 0});
  EXPECT_FALSE(Computed(3));
  ExpectNear(NearOf(3), {10, 1, 0});  // written before the fit failed
  EXPECT_TRUE(IsUnwritten(FarOf(3)));
  EXPECT_TRUE(IsUnwritten(CentreOf(3)));
}

// A bend right at the previous bend's far tangent point has no leg left.
TEST_F(BendGeometry, ABendAtThePreviousFarTangentPointStopsAfterItsRadius) {
  UseUnits(Metric);
  AddRow(1, From({"0", "0", "0"}));
  AddBend(2, To({"10", "0", "0"}));
  AddBend(3, To({"0", "2", "0"}));
  AddRow(4, To({"10", "0", "0"}));
  GeometryWalks walks;
  ResolvePointsAndBendsOfRows(walks);

  EXPECT_TRUE(Computed(2));
  EXPECT_FALSE(Computed(3));
  EXPECT_FLOAT_EQ(RadiusOf(3), 2.0f);
  EXPECT_TRUE(IsUnwritten(NearOf(3)));
}

// A bend whose records are incomplete is no computed bend.
TEST_F(BendGeometry, ABendWithoutItsCentreRecordIsNotComputed) {
  UseUnits(Metric);
  AddRow(1, From({"0", "0", "0"}));
  AddBend(2, To({"10", "0", "0"}));
  AddRow(3, To({"0", "10", "0"}));
  RowRecord(2).SetWord(row_record::kBendCentre, 0);
  RowRecord(2).SetWord(row_record::kFlags, row_flags::kBendComputed);
  ComputeBendGeometry(2);
  EXPECT_FALSE(Computed(2));
  EXPECT_TRUE(IsUnwritten(NearOf(2)));
}

struct RadiusCase {
  const char* name;
  int system;
  const char* radiusWord;
  const char* size;  // nullptr: the row names no definition
  bool named;
  double radius;
};

void PrintTo(const RadiusCase& c, std::ostream* out) { *out << c.name; }

class BendRadii : public GeometryStore, public ::testing::WithParamInterface<RadiusCase> {};

TEST_P(BendRadii, FollowTheRadiusWordAndTheNominalSize) {
  const RadiusCase& c = GetParam();
  UseUnits(c.system);
  RowFields bend = To({"10", "0", "0"});
  if (c.size) bend.definition = AddDefinition(c.size, c.named);
  AddRow(1, From({"0", "0", "0"}));
  AddBend(2, bend, {c.radiusWord});
  EXPECT_NEAR(BendRadius(2), c.radius, 1e-6 * std::max(1.0, c.radius));
}

constexpr double kTwelfth = 0.083333336;  // the English small length factor as stored

INSTANTIATE_TEST_SUITE_P(
    Cases, BendRadii,
    ::testing::Values(
        RadiusCase{"long of nominal size 4 in English units", English, "Long", "4", false, 6 * kTwelfth},
        RadiusCase{"short of a named size in English units", English, "Short", "4", true, 4 * kTwelfth},
        RadiusCase{"a length in English units", English, "3.5", nullptr, false, 3.5 * kTwelfth},
        RadiusCase{"a length with feet and inches in English units", English, "1'6\"", nullptr, false,
                   18 * kTwelfth},
        RadiusCase{"long of a named size in metric units, in centimetres", Metric, "long", "4", true, 1.5 * 4 * 2.54},
        RadiusCase{"long of a named fraction in SI units, in millimetres", SI, "LONG", "1/2", true, 1.5 * 0.5 * 25.4},
        RadiusCase{"short of an unnamed size in metric units, as it stands", Metric, "short", "10", false, 10},
        RadiusCase{"a length in SI units", SI, "600", nullptr, false, 600},
        RadiusCase{"short of an unnamed size in SI units, as it stands", SI, "short", "100", false, 100},
        RadiusCase{"long of an unnamed size in custom units", Custom, "long", "4", false, 1.5 * 4 * kTwelfth},
        RadiusCase{"long of a named size in custom units", Custom, "long", "4", true, 1.5 * 4 * kTwelfth},
        RadiusCase{"a word that is no radius", English, "bent", "4", false, 0.00001},
        RadiusCase{"a radius of 0", Metric, "0", nullptr, false, 0.00001},
        RadiusCase{"long without a definition", Metric, "long", nullptr, false, 0.00001},
        RadiusCase{"long of a blank size", English, "long", "", false, 0.00001}));

// A radius that none can be found for is small, not 0: the bend is still
// computed with it.
TEST_F(BendGeometry, AnUnreadableRadiusWordStillGivesABend) {
  UseUnits(Metric);
  AddRow(1, From({"0", "0", "0"}));
  AddBend(2, To({"10", "0", "0"}), {"??"});
  AddRow(3, To({"0", "10", "0"}));
  GeometryWalks walks;
  ResolvePointsAndBendsOfRows(walks);
  EXPECT_TRUE(Computed(2));
  EXPECT_FLOAT_EQ(RadiusOf(2), 0.00001f);
  ExpectNear(NearOf(2), {10 - 0.00001, 0, 0}, 1e-6);
  ExpectNear(CentreOf(2), {10 - 0.00001, 0.00001, 0}, 1e-6);
}

}  // namespace
}  // namespace tarvex::test
