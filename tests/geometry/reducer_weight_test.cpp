// Reducer weights at record level: the formula in each unit system, the
// density's sources, which reducers a save weighs, and what it cannot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "geometry/point_geometry.h"
#include "geometry_store.h"
#include "records/fitting_records.h"

namespace tarvex::test {
namespace {

using TarvexPipeDb::English;
using TarvexPipeDb::Metric;
using TarvexPipeDb::SI;

constexpr double kPi = 3.14159265358979;

// The weight of a pipe of length `inches` whose section changes from one
// diameter and wall to another, taken as the mean of the two metal areas.
double ReducerPounds(double density, double inches, double outside1, double wall1, double outside2, double wall2) {
  auto area = [](double outside, double wall) { return kPi / 4 * (outside * outside - std::pow(outside - 2 * wall, 2)); };
  return density * inches * (area(outside1, wall1) + area(outside2, wall2)) / 2;
}

struct WeightCase {
  const char* name;
  int system;
  const char* run;  // the x step to the next row, in the system's length unit
  const char* outside1;
  const char* wall1;
  const char* outside2;
  const char* wall2;
  const char* materialType;
  const char* density;  // in the system's unit
  double weight;        // in the system's unit
};

void PrintTo(const WeightCase& c, std::ostream* out) { *out << c.name; }

class ReducerWeights : public GeometryStore, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(ReducerWeights, FollowTheSectionsTheLengthAndTheDensity) {
  const WeightCase& c = GetParam();
  UseUnits(c.system);
  RowFields start = From({"0", "0", "0"});
  start.definition = AddDefinition("4", false, c.outside1, c.wall1);
  start.material = AddMaterial(c.materialType, c.density);
  int reducer = AddReducer("");
  start.slots = {0, reducer, 0};
  AddRow(1, start);
  RowFields end = To({c.run, "0", "0"});
  end.values = {static_cast<float>(std::atof(c.run)), 0, 0};
  end.definition = AddDefinition("2", false, c.outside2, c.wall2);
  AddRow(2, end);

  ComputeReducerWeight(At(reducer), 1);

  std::string text = WeightOf(reducer);
  ASSERT_EQ(text.size(), 8u) << text;
  EXPECT_NEAR(std::atof(text.c_str()), c.weight, 0.006 + 1e-6 * c.weight) << text;
}

const double kSteelPounds = ReducerPounds(0.283, 120, 4.5, 0.237, 2.375, 0.154);

INSTANTIATE_TEST_SUITE_P(
    Cases, ReducerWeights,
    ::testing::Values(
        WeightCase{"English, a material of its own", English, "10", "4.5", "0.237", "2.375", "0.154", "", "0.283",
                   kSteelPounds},
        WeightCase{"English, NSTD as its 3-character field holds it", English, "10", "4.5", "0.237", "2.375", "0.154",
                   "NST", "0.283", kSteelPounds},
        WeightCase{"metric: centimetres, kilograms per cubic metre", Metric, "304.8", "11.43", "0.60198", "6.0325",
                   "0.39116", "", "7833.54", kSteelPounds * 0.4535998},
        WeightCase{"SI: millimetres, kilograms per cubic metre", SI, "3048", "114.3", "6.0198", "60.325", "3.9116", "",
                   "7833.54", kSteelPounds * 0.4535998},
        // Not in the pipe library (none is open): no density.
        WeightCase{"a library material that the library does not have", English, "10", "4.5", "0.237", "2.375",
                   "0.154", "A53", "0.283", 0}));

class ReducerSelection : public GeometryStore {
 protected:
  // Row 1 with a reducer holding `weight` (word 18 = `recompute`), row 2 the
  // next point; both rows' points already as their texts give them.
  int Model(const std::string& weight, int16_t recompute, char nextKind = ' ') {
    RowFields start = From({"0", "0", "0"});
    start.definition = AddDefinition("4", false, "4.5", "0.237");
    start.material = AddMaterial("", "0.283");
    int reducer = AddReducer(weight, recompute);
    start.slots = {reducer, 0, 0};
    AddRow(1, start);
    RowFields end = To({"10", "0", "0"});
    end.kind = nextKind;
    end.values = {10, 0, 0};
    end.definition = AddDefinition("2", false, "2.375", "0.154");
    AddRow(2, end);
    return reducer;
  }
};

// No point moves, so no resolution runs: a blank weight is computed all the
// same, while a weight that was given stays.
TEST_F(ReducerSelection, ABlankWeightIsComputedEvenWhereNoResolutionRuns) {
  int reducer = Model("", 0);
  GeometryWalks walks;
  CheckRowsForSave(walks);
  EXPECT_NEAR(std::atof(WeightOf(reducer).c_str()), kSteelPounds, 0.006);
}

TEST_F(ReducerSelection, AGivenWeightStaysUnlessItsRecordAsksForIt) {
  int kept = Model("5", 0);
  int asked = AddReducer("5", 1);
  RowRecord(1).SetWord(row_record::kElementSlots[2], static_cast<int16_t>(asked));
  // A change of the second point makes the check resolve the rows.
  RowRecord(2).SetFloat(row_record::kValues[0], 9);
  GeometryWalks walks;
  CheckRowsForSave(walks);
  EXPECT_EQ(WeightOf(kept), "5");
  EXPECT_NEAR(std::atof(WeightOf(asked).c_str()), kSteelPounds, 0.006);
}

// Without a next connected row there is nothing to weigh against: the
// weight stays blank, so that a later save computes it once there is.
TEST_F(ReducerSelection, AWeightThatCannotBeComputedStaysBlank) {
  int reducer = Model("", 0, 'F');
  GeometryWalks walks;
  CheckRowsForSave(walks);
  EXPECT_EQ(WeightOf(reducer), std::string(8, ' '));
}

// The length runs to the near tangent point when the next row is a bend.
TEST_F(GeometryStore, AReducerBeforeABendRunsToItsNearTangent) {
  UseUnits(TarvexPipeDb::Metric);
  RowFields start = From({"0", "0", "0"});
  start.definition = AddDefinition("4", false, "11.43", "0.60198");
  start.material = AddMaterial("", "7833.54");
  int reducer = AddReducer("");
  start.slots = {reducer, 0, 0};
  AddRow(1, start);
  RowFields bend = To({"304.8", "0", "0"});
  bend.definition = AddDefinition("2", false, "6.0325", "0.39116");
  AddBend(2, bend, {"100"});
  AddRow(3, To({"0", "500", "0"}));
  GeometryWalks walks;
  ResolvePointsAndBendsOfRows(walks);
  ASSERT_TRUE(Computed(2));
  ExpectNear(NearOf(2), {204.8, 0, 0}, 1e-3);
  EXPECT_NEAR(std::atof(WeightOf(reducer).c_str()), kSteelPounds * 0.4535998 * 204.8 / 304.8, 0.006);
}

}  // namespace
}  // namespace tarvex::test
