// The scene both pictures draw: each item on the element that ends at its
// row, at the place its kind and location give, with the direction it
// holds or pushes. Small models made by `pipedb convert` from documents,
// opened as the tool opens them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "geometry/resolved_geometry.h"
#include "library_model.h"
#include "plot/pipe_scene.h"
#include "support/temp_folder.h"
#include "tarvexpipedb/tarvexpipedb.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using tarvex::Vec3;

std::string Coordinate(double value) {
  char text[16];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

json Row(int id, const std::string& kind, double x, double y, double z, json members = json::object()) {
  members["kind"] = kind;
  members["coord1"] = Coordinate(x);
  members["coord2"] = Coordinate(y);
  members["coord3"] = Coordinate(z);
  return {{"typeName", "PipeRow"}, {"id", id}, {"label", std::to_string(10 * id)}, {"members", members}};
}

json Item(int id, const std::string& subType, json members = json::object()) {
  return {{"typeName", "PipeExtraData"}, {"subTypeName", subType}, {"id", id}, {"label", "I" + std::to_string(id)},
          {"members", members}};
}

json Section(int id, double outsideDiameter) {
  return {{"typeName", "PipeDef"}, {"id", id}, {"label", "D" + std::to_string(id)},
          {"members", {{"isNamedSize", 0}, {"nominalSize", outsideDiameter}, {"defValues", {outsideDiameter, 0.25}}}}};
}

// The scene of the model a document makes (English units: coordinates in
// feet, sections in inch).
class SceneOf {
 public:
  explicit SceneOf(json objects, bool zUp = false) {
    if (zUp) objects.push_back({{"typeName", "PipeGlobals"}, {"members", {{"zUp", 1}}}});
    fs::path document = folder_ / "model.json", model = folder_ / "model.dbs";
    tarvex::testing::WriteFile(document, json{{"formatVersion", 1}, {"objects", objects}}.dump());
    RunResult run = RunPipedb({"convert", document.string(), model.string()});
    if (run.status != 0) throw std::runtime_error(run.err);
    if (!db_.OpenFile(model.c_str())) throw std::runtime_error("the model does not open");
    scene = BuildPipeScene(tarvex::ResolveGeometryOfCopy(), *db_.GetAllPipeObjects());
  }
  ~SceneOf() { db_.Exit(); }

  const SceneItem& ItemAt(int position) const {
    for (const SceneItem& item : scene.items)
      if (scene.points[static_cast<size_t>(item.point)].position == position) return item;
    throw std::runtime_error("no item at row " + std::to_string(position));
  }

  PipeScene scene;

 private:
  tarvex::testing::TempFolder folder_;
  CTarvexPipeDb db_;
};

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

TEST(PipeScene, AValveEndsAtItsRowOnTheElementThatEndsThere) {
  SceneOf model({Section(1, 6), Row(1, "From", 0, 0, 0, {{"defId", 1}}),
                 Row(2, "To", 10, 0, 0, {{"defId", 1}, {"extraDataId1", 1}}), Row(3, "To", 0, 0, 5, {{"defId", 1}}),
                 Item(1, "PipeValve")});
  const SceneItem& valve = model.ItemAt(2);
  EXPECT_EQ(valve.element, 0);
  ExpectNear(valve.at, {10, 0, 0}, "at the row's point");
  ExpectNear(valve.along, {1, 0, 0}, "along the element");
  EXPECT_NEAR(valve.length, 1.6 * 6 / 12.0, 1e-6);  // 1.6 outside diameters, in feet
}

TEST(PipeScene, AReducerNarrowsAtItsRowFromItsSectionToTheNextRows) {
  SceneOf model({Section(1, 6.625), Section(2, 4.5), Row(1, "From", 0, 0, 0, {{"defId", 1}}),
                 Row(2, "To", 10, 0, 0, {{"defId", 1}, {"extraDataId1", 1}}), Row(3, "To", 8, 0, 0, {{"defId", 2}}),
                 Item(1, "PipeReducer", {{"value", nullptr}})});
  const SceneItem& reducer = model.ItemAt(2);
  ExpectNear(reducer.at, {10, 0, 0}, "at the change of section");
  EXPECT_NEAR(reducer.startDiameter, 6.625 / 12, 1e-6);
  EXPECT_NEAR(reducer.endDiameter, 4.5 / 12, 1e-6);
  EXPECT_NEAR(model.scene.elements[1].outsideDiameter, 4.5 / 12, 1e-6);
}

TEST(PipeScene, AnItemAtTheStartOfARunStandsAtItsPointAlongTheRun) {
  SceneOf model({Row(1, "From", 0, 0, 0, {{"extraDataId1", 1}}), Row(2, "To", 0, 0, 7), Item(1, "PipeAnchor")});
  const SceneItem& anchor = model.ItemAt(1);
  EXPECT_EQ(anchor.element, -1);
  ExpectNear(anchor.at, {0, 0, 0}, "at the point");
  ExpectNear(anchor.along, {0, 0, 1}, "along the element that starts there");
}

TEST(PipeScene, OnABendTheLocationNamesTheTangentOrTheArcsMiddle) {
  for (auto [location, t] : {std::pair{"Near", 0.0}, {"Mid", 0.5}, {"Far", 1.0}}) {
    SCOPED_TRACE(location);
    SceneOf model({Row(1, "From", 0, 0, 0), Row(2, "To", 10, 0, 0, {{"centerId", 1}, {"extraDataId1", 1}}),
                   Row(3, "To", 0, 10, 0), {{"typeName", "PipeCenter"}, {"id", 1}, {"label", "24"}},
                   Item(1, "PipeSupport", {{"kind", 1}, {"location", location}})});
    const SceneElement& bend = model.scene.elements[0];
    ASSERT_TRUE(bend.bend);
    ExpectNear(model.ItemAt(2).at, ArcPoint(bend.arc, t), location);
  }
}

struct DirectionCase {
  const char* name;
  json item;
  Vec3 run;  // the direction of the element that ends at the item's row
  bool zUp;
  DirectionSource source;
  Vec3 direction;  // up to its sign where `eitherWay`
  bool eitherWay;
};

TEST(PipeScene, EachKindShowsTheDirectionItHoldsOrPushes) {
  const DirectionCase cases[] = {
      {"a rest holds up (y)", Item(1, "PipeSupport", {{"kind", 1}}), {10, 0, 0}, false, DirectionSource::Kind, {0, 1, 0}, false},
      {"a rest holds up (z up)", Item(1, "PipeSupport", {{"kind", 1}}), {10, 0, 0}, true, DirectionSource::Kind, {0, 0, 1}, false},
      {"a hanger holds up", Item(1, "PipeSupport", {{"kind", 3}}), {10, 0, 0}, false, DirectionSource::Kind, {0, 1, 0}, false},
      {"a guide holds across the run", Item(1, "PipeSupport", {{"kind", 6}}), {10, 0, 0}, false, DirectionSource::Kind, {0, 0, 1}, true},
      {"a guide on a riser", Item(1, "PipeSupport", {{"kind", 6}}), {0, 10, 0}, false, DirectionSource::Kind, {1, 0, 0}, true},
      {"a line stop holds along it", Item(1, "PipeSupport", {{"kind", 7}}), {0, 0, 10}, false, DirectionSource::Kind, {0, 0, 1}, false},
      {"a snubber's own direction", Item(1, "PipeSupport", {{"kind", 2}, {"direction", {3, 0, 4}}}), {10, 0, 0}, false, DirectionSource::Member, {0.6, 0, 0.8}, false},
      {"a snubber without one", Item(1, "PipeSupport", {{"kind", 2}}), {10, 0, 0}, false, DirectionSource::None, {0, 0, 0}, false},
      {"a force pushes its way", Item(1, "PipeForce", {{"components", {0, -8000, 0, 0, 0, 0}}}), {10, 0, 0}, false, DirectionSource::Member, {0, -1, 0}, false},
      {"a weight pulls down", Item(1, "PipeWeight", {{"weight", 350}}), {10, 0, 0}, true, DirectionSource::Kind, {0, 0, -1}, false},
      {"a displacement given in y only", Item(1, "PipeDispl", {{"displacements", {{nullptr, nullptr, nullptr}, {4, nullptr, nullptr}}}}), {10, 0, 0}, false, DirectionSource::Member, {0, 1, 0}, false},
      {"an anchor's displacement in its second case", Item(1, "PipeAnchor", {{"displacements", {{nullptr, -2, nullptr}}}}), {10, 0, 0}, false, DirectionSource::Member, {-1, 0, 0}, false},
      {"an anchor holds every way", Item(1, "PipeAnchor"), {10, 0, 0}, false, DirectionSource::None, {0, 0, 0}, false},
  };
  for (const DirectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneOf model({Row(1, "From", 0, 0, 0), Row(2, "To", c.run.x, c.run.y, c.run.z, {{"extraDataId1", 1}}), c.item}, c.zUp);
    const SceneItem& item = model.ItemAt(2);
    EXPECT_EQ(item.directionSource, c.source);
    Vec3 d = item.direction;
    if (c.eitherWay && d.x * c.direction.x + d.y * c.direction.y + d.z * c.direction.z < 0) d = -1.0 * d;
    ExpectNear(d, c.direction, c.name);
  }
}

}  // namespace
}  // namespace pipedb::test
