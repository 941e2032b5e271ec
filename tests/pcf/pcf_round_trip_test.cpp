// pipedb convert MODEL.dbs OUT.pcf writes a PCF that the importer reads back
// to the same rows, points, sections, bends and items: the example models
// (and the model of the example PCF) are written as PCFs, imported again,
// and compared row by row as `pipedb rows --json` shows them. A model
// whose y axis is up comes back with it as z (x, -z, y), as a PCF's up is z.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "converted_pcf.h"
#include "support/source_files.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using nlohmann::json;
using tarvex::testing::TempFolder;

json RowsOf(const fs::path& model) {
  RunResult run = RunPipedb({"rows", "--json", model.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  json table = json::parse(run.out), rows = json::array();
  for (const json& row : table["rows"])
    if (row["kind"] != "Comment") rows.push_back(row);
  return rows;
}

bool IsZUp(const fs::path& model) {
  json dump = json::parse(RunPipedb({"dump", "--json", model.string()}).out);
  for (const json& object : dump["objects"])
    if (object["typeName"] == "PipeGlobals") return object["members"]["zUp"] != 0;
  return false;
}

struct RoundTrip {
  const char* example;
  std::vector<std::string> importOptions;  // the schedule of the model's sections
};

void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.example; }

class PcfRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(PcfRoundTrip, GivesTheSameRowsPointsSectionsBendsAndItems) {
  TempFolder folder;
  fs::path example = tarvex::testing::ExampleFile(GetParam().example);
  fs::path model = folder / "model.dbs", pcf = folder / "model.pcf", back = folder / "back.dbs";
  ASSERT_EQ(RunPipedb({"convert", example.string(), model.string()}).status, 0);
  RunResult exported = RunPipedb({"convert", model.string(), pcf.string()});
  ASSERT_EQ(exported.status, 0) << exported.err;
  std::vector<std::string> import = {"convert", pcf.string(), back.string()};
  import.insert(import.end(), GetParam().importOptions.begin(), GetParam().importOptions.end());
  RunResult imported = RunPipedb(import);
  ASSERT_EQ(imported.status, 0) << imported.err;

  json before = RowsOf(model), after = RowsOf(back);
  bool zUp = IsZUp(model);
  EXPECT_TRUE(IsZUp(back));
  ASSERT_EQ(after.size(), before.size()) << after.dump(1);
  for (size_t r = 0; r < before.size(); ++r) {
    const json& a = before[r];
    const json& b = after[r];
    SCOPED_TRACE("row " + std::to_string(r + 1) + ": " + a.dump() + "\nback: " + b.dump());
    EXPECT_EQ(b["kind"], a["kind"]);
    double x = a["point"][0], y = a["point"][1], z = a["point"][2];
    double expected[] = {x, zUp ? y : -z, zUp ? z : y};
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(b["point"][axis].get<double>(), expected[axis], 1e-3);
    EXPECT_NEAR(b["outsideDiameter"].get<double>(), a["outsideDiameter"].get<double>(), 0.005);
    EXPECT_NEAR(b["wall"].get<double>(), a["wall"].get<double>(), 0.001);
    // A bend of the same radius: the same length of pipe along it.
    EXPECT_EQ(b["bend"].is_null(), a["bend"].is_null());
    if (!a["length"].is_null()) {
      EXPECT_NEAR(b["length"].get<double>(), a["length"].get<double>(), 1e-3);
    }
    EXPECT_EQ(b["items"], a["items"]);
    EXPECT_EQ(b["material"], a["material"]);
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, PcfRoundTrip,
                         ::testing::Values(RoundTrip{"pump-discharge.json", {"--schedule", "40"}},
                                           RoundTrip{"steam-line.json", {"--schedule", "40"}},
                                           RoundTrip{"cooling-water.pcf", {}}),
                         [](const auto& info) {
                           std::string name = info.param.example;
                           return name.substr(0, name.find('.')) == "pump-discharge" ? std::string("PumpDischarge")
                                  : name.substr(0, name.find('.')) == "steam-line"   ? std::string("SteamLine")
                                                                                       : std::string("CoolingWater");
                         });

// What a PCF cannot hold is said when it is written.
TEST(PcfExport, SaysWhatAPcfCannotHold) {
  TempFolder folder;
  fs::path example = tarvex::testing::ExampleFile("pump-discharge.json");
  fs::path model = folder / "model.dbs", pcf = folder / "model.pcf";
  ASSERT_EQ(RunPipedb({"convert", example.string(), model.string()}).status, 0);
  RunResult run = RunPipedb({"convert", model.string(), pcf.string()});
  ASSERT_EQ(run.status, 0);
  EXPECT_THAT(run.err, HasSubstr("the comment at row 5 is not written: a PCF has no comments"));
  EXPECT_THAT(run.err, HasSubstr("row 4 \"40\": its Support-Spring \"SPR-1\": stiffness is not written"));
  EXPECT_THAT(run.err, HasSubstr("the sections are of schedule 40: import the PCF with --schedule 40"));
  EXPECT_THAT(run.err, HasSubstr("the model's 1 load case (temperatures and pressures) is not written"));
  // Written again only with --force; a document is no input of a PCF.
  EXPECT_EQ(RunPipedb({"convert", model.string(), pcf.string()}).status, 1);
  EXPECT_EQ(RunPipedb({"convert", example.string(), (folder / "b.pcf").string()}).status, 2);
}

// A valve's weight item is written as its WEIGHT, in its middle: a weight
// located "Mid" in any abbreviation the save reads ("mid", "M") is said to
// lose nothing; one located elsewhere is said to lose its place.
TEST(PcfExport, AValvesWeightLocatedMidInAnyAbbreviationLosesNoPlace) {
  TempFolder folder;
  fs::path document = folder / "valves.json", model = folder / "valves.dbs", pcf = folder / "valves.pcf";
  json objects = json::array({
      {{"typeName", "PipeDef"}, {"id", 1}, {"label", "4"},
       {"members", {{"isNamedSize", 0}, {"nominalSize", 4}, {"defValues", {4.5, 0.237}}, {"schedule", "STD"}}}},
  });
  const std::vector<std::string> locations = {"Mid", "mid", "M", "Near"};
  for (size_t r = 0; r <= locations.size(); ++r) {
    json members = {{"kind", r == 0 ? "From" : "To"}, {"coord1", r == 0 ? "0" : "10"}, {"coord2", "0"},
                    {"coord3", "0"}, {"defId", 1}};
    if (r > 0) members["extraDataId1"] = 2 * r - 1, members["extraDataId2"] = 2 * r;
    objects.push_back({{"typeName", "PipeRow"}, {"id", r + 1}, {"label", std::to_string(10 * (r + 1))},
                       {"members", members}});
  }
  for (size_t v = 0; v < locations.size(); ++v) {
    objects.push_back(
        {{"typeName", "PipeExtraData"}, {"subTypeName", "PipeValve"}, {"id", 2 * v + 1}, {"label", "VTFL"}});
    objects.push_back({{"typeName", "PipeExtraData"}, {"subTypeName", "PipeWeight"}, {"id", 2 * v + 2},
                       {"members", {{"weight", 100}, {"location", locations[v]}}}});
  }
  tarvex::testing::WriteFile(document, json{{"format", "tarvexpipedb model"}, {"formatVersion", 1},
                                            {"objects", objects}}.dump());
  ASSERT_EQ(RunPipedb({"convert", document.string(), model.string()}).status, 0);
  RunResult run = RunPipedb({"convert", model.string(), pcf.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* row : {"row 2 \"20\"", "row 3 \"30\"", "row 4 \"40\""})
    EXPECT_THAT(run.err, Not(HasSubstr(std::string(row) + ": the place of its weight item")));
  EXPECT_THAT(run.err, HasSubstr("row 5 \"50\": the place of its weight item (Near) is not written"));
}

// A model's texts may hold control characters, which no PCF line holds: a
// line break in the project's title would start a line of its own, and the
// reader refuses the others. They are written as spaces and said, and the
// PCF reads back.
TEST(PcfExport, ControlCharactersOfTheModelsTextsAreWrittenAsSpacesAndSaid) {
  TempFolder folder;
  fs::path document = folder / "texts.json", model = folder / "texts.dbs", pcf = folder / "texts.pcf";
  json objects = json::array({
      {{"typeName", "PipeProject"}, {"members", {{"text1", "Line\nPIPE A"}}}},
      {{"typeName", "PipeDef"}, {"id", 1}, {"label", "4"},
       {"members", {{"isNamedSize", 0}, {"nominalSize", 4}, {"defValues", {4.5, 0.237}}, {"schedule", "STD"}}}},
      {{"typeName", "PipeRow"}, {"id", 1}, {"label", "10"},
       {"members", {{"kind", "From"}, {"coord1", "0"}, {"coord2", "0"}, {"coord3", "0"}, {"defId", 1},
                    {"extraDataId1", 1}}}},
      {{"typeName", "PipeRow"}, {"id", 2}, {"label", "20"},
       {"members", {{"kind", "To"}, {"coord1", "10"}, {"coord2", "0"}, {"coord3", "0"}, {"defId", 1}}}},
      {{"typeName", "PipeExtraData"}, {"subTypeName", "PipeSupport"}, {"id", 1}, {"label", "S\x01" "1"},
       {"members", {{"kind", 1}}}},
  });
  tarvex::testing::WriteFile(document, json{{"formatVersion", 1}, {"objects", objects}}.dump());
  ASSERT_EQ(RunPipedb({"convert", document.string(), model.string()}).status, 0);
  RunResult run = RunPipedb({"convert", model.string(), pcf.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.err, HasSubstr("the line \"PIPELINE-REFERENCE Line\\x0aPIPE A\" is written as "
                                 "\"PIPELINE-REFERENCE Line PIPE A\": a PCF's lines hold no control characters"));
  EXPECT_THAT(run.err, HasSubstr("is written as \"    <SUPPORT_NAME> S 1\""));

  fs::path again = folder / "again.dbs";
  RunResult back = RunPipedb({"convert", pcf.string(), again.string()});
  ASSERT_EQ(back.status, 0) << back.err;
  json dump = json::parse(RunPipedb({"dump", "--json", again.string()}).out);
  std::vector<std::string> labels;
  std::string title;
  for (const json& object : dump["objects"]) {
    if (object["typeName"] == "PipeProject") title = object["members"]["text1"];
    if (object["typeName"] == "PipeExtraData") labels.push_back(object["label"]);
  }
  EXPECT_EQ(title.rfind("Line PIPE A", 0), 0u) << title;
  EXPECT_THAT(labels, ::testing::Contains(::testing::StartsWith("S 1")));
}

}  // namespace
}  // namespace pipedb::test
