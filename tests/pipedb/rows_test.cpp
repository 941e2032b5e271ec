// pipedb rows: the example models' points and element lengths against the
// values worked out by hand from their coordinates and bends, the weights
// of pipe by section and material, the comments and rows that are no
// points, and the text, CSV and JSON forms of one table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "library_model.h"
#include "support/source_files.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using nlohmann::json;
using tarvex::testing::TempFolder;
using tarvex::testing::WriteFile;

constexpr double kPi = std::numbers::pi;

using tarvex::testing::ExampleFile;

// A document of the given objects in the folder.
fs::path Document(const TempFolder& folder, const json& objects, const std::string& name = "model.json") {
  fs::path path = folder / name;
  WriteFile(path, json{{"formatVersion", 1}, {"objects", objects}}.dump());
  return path;
}

struct ExpectedRow {
  int position;
  const char* label;  // nullptr for a comment line
  std::optional<std::array<double, 3>> point;
  std::optional<double> length;
};

void ExpectRows(const json& table, const std::vector<ExpectedRow>& expected, double tolerance) {
  ASSERT_EQ(table["rows"].size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const json& row = table["rows"][i];
    const ExpectedRow& want = expected[i];
    SCOPED_TRACE("position " + std::to_string(want.position));
    EXPECT_EQ(row["position"], want.position);
    if (!want.label) {
      EXPECT_EQ(row["kind"], "Comment");
      EXPECT_TRUE(row["comment"].is_string());
      EXPECT_TRUE(row["point"].is_null());
      continue;
    }
    EXPECT_EQ(row["label"], want.label);
    if (want.point) {
      ASSERT_TRUE(row["point"].is_array());
      for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(row["point"][k].get<double>(), (*want.point)[k], tolerance);
    } else {
      EXPECT_TRUE(row["point"].is_null());
    }
    if (want.length)
      EXPECT_NEAR(row["length"].get<double>(), *want.length, tolerance);
    else
      EXPECT_TRUE(row["length"].is_null());
  }
}

// A 90-degree bend of radius r shortens the two legs by r each and adds a
// quarter circle.
double QuarterArc(double radius) { return radius * kPi / 2; }

TEST(PipedbRows, PumpDischargeRowsAsWorkedOutByHand) {
  // English units, coordinates relative, in feet. Long bends: 1.5 nominal
  // sizes, 9 inches on the 6" pipe and 6 inches on the 4" pipe.
  const double r6 = 0.75, r4 = 0.5;
  const std::vector<ExpectedRow> expected = {
      {1, "10", {{0, 0, 0}}, std::nullopt},
      {2, "20", {{0, 6, 0}}, 6 - r6 + QuarterArc(r6)},
      {3, "30", {{4, 6, 0}}, 4 - r6},
      {4, "40", {{12, 6, 0}}, 8 - r6 + QuarterArc(r6)},
      {5, nullptr, std::nullopt, std::nullopt},
      {6, "50", {{12, 6, 10}}, 10 - r6},
      {7, "60", {{12, 6, 22}}, 12 - r4 + QuarterArc(r4)},
      {8, "70", {{12, 0, 22}}, 6 - r4},
  };
  TempFolder folder;
  fs::path model = folder / "pump.dbs";
  ASSERT_EQ(RunPipedb({"convert", ExampleFile("pump-discharge.json").string(), model.string()}).status, 0);
  json table = JsonOf({"rows", "--json", model.string()});
  ExpectRows(table, expected, 1e-4);
  EXPECT_EQ(table["units"], json::parse(R"({"system": 1, "name": "English", "length": "feet", "section": "inch",
                                           "weight": "lb", "density": "lb/cu.inch"})"));
  const json& row = table["rows"][1];
  EXPECT_EQ(row["bend"], "Long");
  EXPECT_EQ(row["definition"], "6S4");
  EXPECT_EQ(row["outsideDiameter"], 6.625);
  EXPECT_EQ(row["wall"], 0.28);
  EXPECT_EQ(row["material"], "CS");
  EXPECT_EQ(row["load"], "OPE");
  EXPECT_EQ(table["rows"][3]["items"], json::array({"Support-Spring"}));
  EXPECT_EQ(table["rows"][4]["comment"], "Reducer 6\" x 4\" and the 4\" run to the header");

  // Pipe weight: density x length x metal area; 18.95 lb/ft for 6" and
  // 10.78 lb/ft for 4" schedule 40 at 0.283 lb/cu.inch.
  auto perFoot = [](double outside, double wall) {
    double inside = outside - 2 * wall;
    return 0.283 * 12 * kPi / 4 * (outside * outside - inside * inside);
  };
  const double length6 = 6 + 4 + 8 + 10 - 4 * r6 + 2 * QuarterArc(r6), length4 = 12 + 6 - 2 * r4 + QuarterArc(r4);
  const json& totals = table["totals"];
  EXPECT_NEAR(totals["length"].get<double>(), length6 + length4, 1e-4);
  ASSERT_EQ(totals["weights"].size(), 2u);
  EXPECT_EQ(totals["weights"][0]["definition"], "6S4");
  EXPECT_EQ(totals["weights"][1]["definition"], "4S4");
  EXPECT_NEAR(totals["weights"][0]["length"].get<double>(), length6, 1e-4);
  EXPECT_NEAR(totals["weights"][0]["weight"].get<double>(), perFoot(6.625, 0.28) * length6, 1e-2);
  EXPECT_NEAR(totals["weights"][1]["weight"].get<double>(), perFoot(4.5, 0.237) * length4, 1e-2);
  EXPECT_NEAR(totals["weights"][0]["density"].get<double>(), 0.283, 1e-6);
  EXPECT_NEAR(totals["weight"].get<double>(), perFoot(6.625, 0.28) * length6 + perFoot(4.5, 0.237) * length4, 1e-2);
  EXPECT_EQ(totals["items"], json::parse(R"({"Anchor": 2, "Reducer": 1, "Support-Spring": 2, "Valve": 1})"));
}

TEST(PipedbRows, SteamLineRowsAsWorkedOutByHand) {
  // Metric units in cm; Long bends on the nominal size of 15 cm: 22.5 cm.
  const double r = 22.5;
  const std::vector<ExpectedRow> expected = {
      {1, "100", {{0, 0, 0}}, std::nullopt},
      {2, "110", {{600, 0, 0}}, 600},
      {3, "120", {{1200, 0, 0}}, 600 - r + QuarterArc(r)},
      {4, "130", {{1200, 0, 500}}, 500 - r},
      {5, "140", {{1200, 0, 1000}}, 500 - r + QuarterArc(r)},
      {6, "150", {{1200, -300, 1000}}, 300 - r},
  };
  // The document itself is read as the model it makes.
  json table = JsonOf({"rows", "--json", ExampleFile("steam-line.json").string()});
  ExpectRows(table, expected, 1e-3);
  EXPECT_EQ(table["units"]["length"], "cm");
  EXPECT_EQ(table["units"]["weight"], "Kg");
  // 7850 Kg/m3 over the section of 16.83 x 0.711 cm: 28.26 Kg/m.
  const double inside = 16.83 - 2 * 0.711, perCm = 7850e-6 * kPi / 4 * (16.83 * 16.83 - inside * inside);
  EXPECT_NEAR(table["totals"]["weight"].get<double>(), perCm * table["totals"]["length"].get<double>(), 0.1);
  EXPECT_NEAR(table["totals"]["weights"][0]["density"].get<double>(), 7850, 0.01);
}

TEST(PipedbRows, ReliefHeaderRowsAsWorkedOutByHand) {
  // SI units in mm, coordinates relative. Long bends on the nominal size
  // of 200 mm: 300 mm. The last two rows are of the 150 mm section.
  const double r = 300;
  const std::vector<ExpectedRow> expected = {
      {1, "100", {{0, 0, 0}}, std::nullopt},
      {2, "105", {{600, 0, 0}}, 600},
      {3, "110", {{3000, 0, 0}}, 2400},
      {4, "120", {{6000, 0, 0}}, 3000 - r + QuarterArc(r)},
      {5, "130", {{6000, 0, 4000}}, 4000 - r},
      {6, "140", {{6000, 0, 7000}}, 3000 - r + QuarterArc(r)},
      {7, "150", {{6000, 3000, 7000}}, 3000 - r},
      {8, "160", {{6000, 5000, 7000}}, 2000 - r + QuarterArc(r)},
      {9, "170", {{10000, 5000, 7000}}, 4000 - r},
      {10, "180", {{12000, 5000, 7000}}, 2000},
      {11, "190", {{13500, 5000, 7000}}, 1500},
      {12, "200", {{14500, 5000, 7000}}, 1000},
      {13, "210", {{16500, 5000, 7000}}, 2000},
      {14, "220", {{18000, 5000, 7000}}, 1500},
  };
  json table = JsonOf({"rows", "--json", ExampleFile("relief-header.json").string()});
  ExpectRows(table, expected, 1e-2);
  EXPECT_EQ(table["units"]["length"], "mm");
  EXPECT_EQ(table["units"]["weight"], "Kg");
  // 7850 Kg/m3 over each section: 42.55 Kg/m for 219.1 x 8.18 mm, 28.26 Kg/m for 168.3 x 7.11 mm.
  auto perMm = [](double outside, double wall) {
    double inside = outside - 2 * wall;
    return 7850e-9 * kPi / 4 * (outside * outside - inside * inside);
  };
  const double length200 = 600 + 2400 + 3000 + 4000 + 3000 + 3000 + 2000 + 4000 + 2000 + 1500 + 1000 - 6 * r +
                           3 * QuarterArc(r),
               length150 = 2000 + 1500;
  const json& weights = table["totals"]["weights"];
  ASSERT_EQ(weights.size(), 2u);
  EXPECT_EQ(weights[0]["definition"], "200");
  EXPECT_EQ(weights[1]["definition"], "150");
  EXPECT_NEAR(weights[0]["length"].get<double>(), length200, 1e-2);
  EXPECT_NEAR(weights[1]["length"].get<double>(), length150, 1e-2);
  EXPECT_NEAR(weights[0]["weight"].get<double>(), perMm(219.1, 8.18) * length200, 0.1);
  EXPECT_NEAR(weights[1]["weight"].get<double>(), perMm(168.3, 7.11) * length150, 0.1);
  EXPECT_NEAR(table["totals"]["length"].get<double>(), length200 + length150, 1e-2);
}

TEST(PipedbRows, RunsCommentRowsAndMissingSectionsAsTheyStand) {
  TempFolder folder;
  json objects = json::parse(R"([
    {"typeName": "PipeGlobals", "members": {"coordAbsolute": 1}},
    {"typeName": "PipeDef", "id": 1, "label": "2", "members": {"defValues": [2.375, 0.154]}},
    {"typeName": "PipeMaterial", "id": 1, "label": "M", "members": {"density": 0.3}},
    {"typeName": "PipeRow", "id": 1, "label": "A", "members": {"kind": "From", "coord1": "0", "coord2": "0", "coord3": "0", "defId": 1, "materialId": 1}},
    {"typeName": "PipeRow", "id": 2, "label": "B", "members": {"kind": "To", "coord1": "3", "coord2": "4", "coord3": "0", "defId": 1, "materialId": 1}},
    {"typeName": "PipeComment", "id": 3, "members": {"commentText": "a second run, \"absolute\", no section"}},
    {"typeName": "PipeRow", "id": 4, "label": "C", "members": {"kind": "From", "coord1": "10", "coord2": "0", "coord3": "0"}},
    {"typeName": "PipeRow", "id": 5, "label": "X", "members": {"kind": "Comment", "coord1": "99", "coord2": "0", "coord3": "0"}},
    {"typeName": "PipeRow", "id": 6, "label": "D", "members": {"kind": "To", "coord1": "10", "coord2": "0", "coord3": "2"}}
  ])");
  json table = JsonOf({"rows", "--json", Document(folder, objects).string()});
  ExpectRows(table,
             {{1, "A", {{0, 0, 0}}, std::nullopt},
              {2, "B", {{3, 4, 0}}, 5.0},
              {3, nullptr, std::nullopt, std::nullopt},
              {4, "C", {{10, 0, 0}}, std::nullopt},
              {5, "X", std::nullopt, std::nullopt},
              {6, "D", {{10, 0, 2}}, 2.0}},
             1e-6);
  EXPECT_EQ(table["rows"][2]["comment"], "a second run, \"absolute\", no section");
  EXPECT_EQ(table["rows"][4]["kind"], "Comment");
  EXPECT_TRUE(table["rows"][3]["definition"].is_null());
  const json& weights = table["totals"]["weights"];
  ASSERT_EQ(weights.size(), 2u);
  EXPECT_NEAR(weights[0]["length"].get<double>(), 5.0, 1e-6);
  EXPECT_TRUE(weights[0]["weight"].is_number());
  EXPECT_TRUE(weights[1]["definition"].is_null());
  EXPECT_TRUE(weights[1]["weight"].is_null());
  EXPECT_NEAR(table["totals"]["length"].get<double>(), 7.0, 1e-6);
  EXPECT_EQ(table["totals"]["items"], json::object());

  // The CSV keeps the quotes and comma of the comment in one cell.
  RunResult csv = RunPipedb({"rows", "--csv", Document(folder, objects).string()});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_THAT(csv.out, HasSubstr("\n3,,Comment,,,,,,,,,,,,,,,\"a second run, \"\"absolute\"\", no section\"\n"));
  EXPECT_THAT(csv.out, HasSubstr("\n2,B,To,3,4,0,3,4,0,5,,2,2.375,0.154,M,,,\n"));
}

// A document's row of a kind the save does not keep is shown as the
// document gave it (and warned of): in UTF-8, as every other text.
TEST(PipedbRows, AKindOfTheDocumentsOwnIsShownInUtf8) {
  TempFolder folder;
  json objects = json::parse(R"([
    {"typeName": "PipeRow", "id": 1, "label": "A", "members": {"kind": "From", "coord1": "0", "coord2": "0", "coord3": "0"}},
    {"typeName": "PipeRow", "id": 2, "label": "B", "members": {"kind": "Tö", "coord1": "1", "coord2": "0", "coord3": "0"}}
  ])");
  const fs::path document = Document(folder, objects);
  json table = JsonOf({"rows", "--json", document.string()});
  EXPECT_EQ(table["rows"][1]["kind"], "Tö");
  RunResult csv = RunPipedb({"rows", "--csv", document.string()});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_THAT(csv.out, HasSubstr("\n2,B,Tö,1,0,0,"));
  RunResult text = RunPipedb({"rows", document.string()});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_THAT(text.out, HasSubstr("  B      Tö    1"));
}

// A kind the save does not keep is saved as "To" (and warned of): the row
// goes on from the point before, as its point does, and its element is
// measured.
TEST(PipedbRows, ARowTheSaveContinuesHasItsElement) {
  TempFolder folder;
  json objects = json::parse(R"([
    {"typeName": "PipeRow", "id": 1, "label": "A", "members": {"kind": "From", "coord1": "5", "coord2": "0", "coord3": "0"}},
    {"typeName": "PipeRow", "id": 2, "label": "B", "members": {"kind": "from", "coord1": "1", "coord2": "0", "coord3": "0"}},
    {"typeName": "PipeRow", "id": 3, "label": "C", "members": {"kind": "To", "coord1": "1", "coord2": "0", "coord3": "0"}}
  ])");
  json table = JsonOf({"rows", "--json", Document(folder, objects).string()});
  ExpectRows(table, {{1, "A", {{5, 0, 0}}, std::nullopt}, {2, "B", {{6, 0, 0}}, 1.0}, {3, "C", {{7, 0, 0}}, 1.0}},
             1e-6);
  EXPECT_EQ(table["rows"][1]["kind"], "from");
  EXPECT_NEAR(table["totals"]["length"].get<double>(), 2.0, 1e-6);
}

TEST(PipedbRows, TextShowsTheRowsAndTheirTotals) {
  RunResult run = RunPipedb({"rows", ExampleFile("pump-discharge.json").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("pos  label  kind  coord1  coord2  coord3       x      y       z  length  bend"));
  EXPECT_THAT(run.out, HasSubstr("\n  2  20     To    0       6       0        0.000  6.000   0.000   6.428  Long  6S4"));
  EXPECT_THAT(run.out, HasSubstr("\n  5  * Reducer 6\" x 4\" and the 4\" run to the header\n"));
  EXPECT_THAT(run.out, HasSubstr("\ntotal length: 45.142 feet\n"));
  EXPECT_THAT(run.out, HasSubstr("\nitems: Anchor 2, Reducer 1, Support-Spring 2, Valve 1\n"));
}

TEST(PipedbRows, RefusesWhatIsNoModelAndBothFormsAtOnce) {
  TempFolder folder;
  RunResult missing = RunPipedb({"rows", (folder / "none.dbs").string()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err, HasSubstr("no such model file"));
  WriteFile(folder / "bad.json", R"({"formatVersion": 1, "objects": [{"typeName": "PipeRow", "id": 0}]})");
  RunResult bad = RunPipedb({"rows", (folder / "bad.json").string()});
  EXPECT_EQ(bad.status, 1);
  EXPECT_THAT(bad.err, HasSubstr("bad.json: /objects/0"));
  EXPECT_EQ(RunPipedb({"rows", "--csv", "--json", ExampleFile("pump-discharge.json").string()}).status, 2);
}

}  // namespace
}  // namespace pipedb::test
