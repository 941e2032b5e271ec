// The default load combinations that a save builds from the load cases and
// element data of the rows, as the combination record holds them after the
// model is opened again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "facade/load_combinations_model.h"
#include "tarvexpipedb/pipe_globals.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
using namespace mask;
namespace mh = model_header;

class LoadCombinationDefaults;

struct DefaultsCase {
  const char* name;
  std::function<void(LoadCombinationDefaults&)> build;
  std::vector<uint32_t> masks;
  // ModelHeader counts: thermal, pressure and displacement cases.
  int thermal = 0;
  int pressure = 0;
  int displacement = 0;
  // The keyed database is removed before the model is opened again.
  bool withoutDatabase = false;
};

void PrintTo(const DefaultsCase& c, std::ostream* out) { *out << c.name; }

class LoadCombinationDefaults : public LoadCombinationModel, public ::testing::WithParamInterface<DefaultsCase> {
 public:
  using LoadCombinationModel::AddItem;
  using LoadCombinationModel::AddLoad;
  using LoadCombinationModel::Objects;
  void SetHeaderCount(int offset, int value) { SetHeaderWord(offset, value); }
  CTarvexPipeDb& Db() { return db; }
};

void OneThermalLoad(LoadCombinationDefaults& m) { m.AddLoad(1, 1, "L1", {300}, {10}); }

const DefaultsCase kCases[] = {
    {"OneLoadOfT1AndP1", OneThermalLoad, {kBase | kP1 | kT1, kBase | kP1, kT1}, 1, 1, 0},
    {"NoLoadsGiveTheBaseCase", [](LoadCombinationDefaults&) {}, {kBase}},
    {"ForceRecordsJoinTheBaseCase",
     [](LoadCombinationDefaults& m) { m.AddItem<CPipeForce>(2, 1, PipeForce); },
     {kBase | kForces}},
    {"ForcesJoinEveryCombinationWithTheBase",
     [](LoadCombinationDefaults& m) {
       OneThermalLoad(m);
       m.AddItem<CPipeForce>(2, 1, PipeForce);
     },
     {kBase | kP1 | kT1 | kForces, kBase | kP1 | kForces, kT1}, 1, 1, 0},
    // Each point uses one thermal case, but not the same one: both cases
    // get their combinations although the header counts one case.
    {"ThermalCasesOfDifferentPointsEachGetCombinations",
     [](LoadCombinationDefaults& m) {
       m.AddLoad(1, 1, "L1", {300}, {});
       m.AddLoad(2, 2, "L2", {0, 200}, {});
     },
     {kBase | kT1, kBase | kT2, kT1, kT2}, 1, 0, 0, true},
    {"AnAnchorDisplacementGivesD1",
     [](LoadCombinationDefaults& m) {
       OneThermalLoad(m);
       m.AddItem<CPipeAnchor>(1, 1, PipeAnchor)->SetDisplacements(OneDisplacement(0, 0.5f));
     },
     {kBase | kP1 | kT1 | kD1, kBase | kP1, kT1 | kD1}, 1, 1, 1},
    {"ADisplacementRecordInColumnTwoGivesD2",
     [](LoadCombinationDefaults& m) {
       m.AddLoad(1, 1, "L1", {300, 200}, {10});
       m.AddItem<CPipeDispl>(3, 2, PipeDispl)->SetDisplacements(OneDisplacement(1, -0.25f));
     },
     {kBase | kP1 | kT1 | kD1, kBase | kT2 | kD2, kBase | kP1, kT1 | kD1, kT2 | kD2}, 2, 1, 2},
    {"ASupportVectorGivesD3",
     [](LoadCombinationDefaults& m) {
       OneThermalLoad(m);
       auto* support = m.AddItem<CPipeSupport>(2, 1, PipeSupport);
       support->SetKind(CPipeSupport::Rigid);
       support->SetSupportVector({0.0f, 0.0f, 0.125f});
     },
     {kBase | kP1 | kT1 | kD1, kBase | kP1, kT1 | kD1}, 1, 1, 3},
    {"PipingCode13AddsEachDisplacementAlone",
     [](LoadCombinationDefaults& m) {
       Globals(m.Db())->SetPipingCode(13);
       m.AddItem<CPipeDispl>(1, 1, PipeDispl)->SetDisplacements(OneDisplacement(1, 1.5f));
     },
     {kBase, kD1, kD2}, 0, 0, 2},
    {"SeismicWindPitchAndResponseCases",
     [](LoadCombinationDefaults& m) {
       OneThermalLoad(m);
       m.SetHeaderCount(mh::kSeismicCaseCount, 2);
       m.SetHeaderCount(mh::kWindCaseCount, 1);
       m.SetHeaderCount(mh::kPitchCaseCount, 1);
       m.SetHeaderCount(mh::kResponseCaseCount, 3);
     },
     {kBase | kP1 | kT1, kBase | kP1, kT1, kBase | kP1 | kS1, kBase | kP1 | kS2, kBase | kP1 | kW1,
      kBase | kP1 | kPitch1, kBase | kP1 | kR1, kBase | kP1 | kR2, kBase | kP1 | kR3},
     1, 1, 0},
    {"TimeHistoryAndHarmonicItemsStandAlone",
     [](LoadCombinationDefaults& m) {
       m.AddItem<CPipeHistory>(1, 1, PipeHistory);
       m.AddItem<CPipeHarmonic>(2, 1, PipeHarmonic);
     },
     {kHistory, kHarmonic}},
    {"MoreThanTwelveCandidatesKeepTheFirstTwelve",
     [](LoadCombinationDefaults& m) {
       m.AddLoad(1, 1, "L1", {100, 200, 300, 400, 500, 600, 700}, {1, 2, 3});
       m.SetHeaderCount(mh::kSeismicCaseCount, 3);
     },
     {kBase | kP1 | kT1, kBase | kP2 | kT2, kBase | kP3 | kT3, kBase | kT4, kBase | kT5, kBase | kT6, kBase | kT7,
      kBase | kP1, kBase | kP2, kBase | kP3, kT1, kT2},
     7, 3, 0},
};

TEST_P(LoadCombinationDefaults, AreBuiltAtTheSaveAndKeptOnOpening) {
  const DefaultsCase& c = GetParam();
  AddRows();
  c.build(*this);
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  if (c.withoutDatabase) {
    ASSERT_TRUE(std::filesystem::remove(folder_ / "model.tdb"));
  }
  Reopen();
  ASSERT_NE(Combo(), nullptr);
  EXPECT_EQ(StoredMasks(), c.masks);
  EXPECT_TRUE(TableIsDefault());
  EXPECT_EQ(Combo()->GetCount(), static_cast<int>(c.masks.size()));
  EXPECT_EQ(HeaderWord(mh::kThermalCaseCount), c.thermal);
  EXPECT_EQ(HeaderWord(mh::kPressureCaseCount), c.pressure);
  EXPECT_EQ(HeaderWord(mh::kDisplacementCaseCount), c.displacement);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadCombinationDefaults, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvex::test
