// pipedb lint: a sound model with one fault at a time gives exactly the one
// finding of that fault's code, the example models give none, and the exit
// status follows the severities: 0 without errors, 1 with, 2 for a usage
// error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "library_model.h"
#include "lint/findings.h"
#include "tarvexpipedb/pipe_row.h"
#include "support/source_files.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using nlohmann::json;
using tarvex::testing::TempFolder;
using tarvex::testing::WriteFile;

// Four rows of one section along x, y and back, with a load case used by
// every row; nothing in it to find.
json SoundObjects() {
  return json::parse(R"([
    {"typeName": "PipeDef", "id": 1, "label": "6", "members": {"isNamedSize": 0, "nominalSize": 6, "defValues": [6.625, 0.28]}},
    {"typeName": "PipeDef", "id": 2, "label": "4", "members": {"isNamedSize": 0, "nominalSize": 4, "defValues": [4.5, 0.237]}},
    {"typeName": "PipeMaterial", "id": 1, "label": "CS", "members": {"density": 0.283}},
    {"typeName": "PipeLoad", "id": 1, "label": "OPE", "members": {"temperatures": [200]}},
    {"typeName": "PipeRow", "id": 1, "label": "A", "members": {"kind": "From", "coord1": "0", "coord2": "0", "coord3": "0", "defId": 1, "materialId": 1, "loadId": 1}},
    {"typeName": "PipeRow", "id": 2, "label": "B", "members": {"kind": "To", "coord1": "10", "coord2": "0", "coord3": "0", "defId": 1, "materialId": 1, "loadId": 1}},
    {"typeName": "PipeRow", "id": 3, "label": "C", "members": {"kind": "To", "coord1": "0", "coord2": "10", "coord3": "0", "defId": 1, "materialId": 1, "loadId": 1}},
    {"typeName": "PipeRow", "id": 4, "label": "D", "members": {"kind": "To", "coord1": "0", "coord2": "0", "coord3": "10", "defId": 1, "materialId": 1, "loadId": 1}}
  ])");
}

json& ObjectOf(json& objects, const std::string& typeName, int id) {
  for (json& object : objects)
    if (object["typeName"] == typeName && object["id"] == id) return object;
  throw std::runtime_error("no " + typeName + " " + std::to_string(id));
}
json& RowMembers(json& objects, int id) { return ObjectOf(objects, "PipeRow", id)["members"]; }

// An item on row 2.
void AddItemToRow2(json& objects, const std::string& subTypeName, const json& members) {
  objects.push_back({{"typeName", "PipeExtraData"}, {"subTypeName", subTypeName}, {"id", 1}, {"members", members}});
  RowMembers(objects, 2)["extraDataId1"] = 1;
}

struct LintCase {
  const char* code;
  std::optional<int> position;  // of the finding; none for an object no row names
  const char* severity;
  const char* message;  // a part of the sentence
  std::function<void(json&)> fault;
};

RunResult Lint(const TempFolder& folder, const json& objects, std::vector<std::string> options = {}) {
  fs::path path = folder / "model.json";
  WriteFile(path, json{{"formatVersion", 1}, {"objects", objects}}.dump());
  std::vector<std::string> args = {"lint", path.string()};
  args.insert(args.end(), options.begin(), options.end());
  return RunPipedb(args);
}

TEST(PipedbLint, EachFaultGivesTheOneFindingOfItsCode) {
  const std::vector<LintCase> cases = {
      {"no-start", 1, "error", "no point row comes before it",
       [](json& o) { RowMembers(o, 1)["kind"] = "To"; }},
      // A kind the save does not keep is saved as "To".
      {"no-start", 1, "error", "no point row comes before it",
       [](json& o) { RowMembers(o, 1)["kind"] = "from"; }},
      {"no-section", 2, "error", "no section", [](json& o) { RowMembers(o, 2)["defId"] = 0; }},
      {"no-material", 3, "error", "no material", [](json& o) { RowMembers(o, 3)["materialId"] = 0; }},
      {"zero-length", 3, "error", "the element from row 2 \"B\" has zero length",
       [](json& o) { RowMembers(o, 3)["coord2"] = "0"; }},
      // A radius of 500 inches on legs of 10 feet.
      {"bend", 2, "error", "does not fit the leg of 10.000 feet before it",
       [](json& o) {
         o.push_back({{"typeName", "PipeCenter"}, {"id", 1}, {"label", "500"}});
         RowMembers(o, 2)["centerId"] = 1;
       }},
      {"bend", 2, "error", "its legs fold back on each other",
       [](json& o) {
         o.push_back({{"typeName", "PipeCenter"}, {"id", 1}, {"label", "Long"}});
         RowMembers(o, 2)["centerId"] = 1;
         RowMembers(o, 3)["coord1"] = "-5";
         RowMembers(o, 3)["coord2"] = "0";
       }},
      // A radius word the save cannot read is not why: it computes such a
      // bend with a radius of 0.00001; these legs are in line.
      {"bend", 2, "error", "its legs are in line",
       [](json& o) {
         o.push_back({{"typeName", "PipeCenter"}, {"id", 1}, {"label", "XYZ"}});
         RowMembers(o, 2)["centerId"] = 1;
         RowMembers(o, 3)["coord1"] = "10";
         RowMembers(o, 3)["coord2"] = "0";
       }},
      {"no-direction", 2, "error", "Support-Inclined \"S1\" acts along a direction",
       [](json& o) {
         AddItemToRow2(o, "PipeSupport", {{"kind", 9}});
         o.back()["label"] = "S1";
       }},
      // A run of one point from the point of row 2.
      {"coincident", 5, "warning", "the point of row 2 \"B\", whose label differs",
       [](json& o) {
         o.push_back(json::parse(R"({"typeName": "PipeRow", "id": 5, "label": "E", "members": {"kind": "From",
             "coord1": "10", "coord2": "0", "coord3": "0", "defId": 1, "materialId": 1, "loadId": 1}})"));
       }},
      {"reducer-sections", 2, "warning", "joins two equal sections: \"6\" here and \"6B\" at row 3 \"C\"",
       [](json& o) {
         o.push_back({{"typeName", "PipeDef"}, {"id", 3}, {"label", "6B"}, {"members", {{"defValues", {6.625, 0.28}}}}});
         RowMembers(o, 3)["defId"] = 3;
         RowMembers(o, 4)["defId"] = 3;
         AddItemToRow2(o, "PipeReducer", {{"value", nullptr}});
       }},
      // A material of a type the pipe library does not hold weighs nothing.
      {"reducer-weight", 2, "warning", "comes out 0 (its material \"CS\" takes its density from the pipe library",
       [](json& o) {
         ObjectOf(o, "PipeMaterial", 1)["members"]["materialType"] = "XYZ";
         RowMembers(o, 3)["defId"] = 2;
         RowMembers(o, 4)["defId"] = 2;
         AddItemToRow2(o, "PipeReducer", {{"value", nullptr}});
       }},
      {"reducer-weight", 4, "warning", "the save cannot weigh the Reducer \"R\": no point row follows it",
       [](json& o) {
         o.push_back({{"typeName", "PipeExtraData"}, {"subTypeName", "PipeReducer"}, {"id", 1}, {"label", "R"},
                      {"members", {{"value", nullptr}}}});
         RowMembers(o, 4)["extraDataId1"] = 1;
       }},
      {"unused-load", std::nullopt, "warning", "the load case \"HYD\" (id 2) is used by no row",
       [](json& o) { o.push_back({{"typeName", "PipeLoad"}, {"id", 2}, {"label", "HYD"}}); }},
      {"unused-definition", std::nullopt, "warning", "the definition \"4\" (id 2) is used by no row", [](json&) {}},
      {"unused-material", std::nullopt, "warning", "the material \"SS\" (id 2) is used by no row",
       [](json& o) { o.push_back({{"typeName", "PipeMaterial"}, {"id", 2}, {"label", "SS"}}); }},
  };
  TempFolder folder;
  for (const LintCase& c : cases) {
    SCOPED_TRACE(std::string(c.code) + ": " + c.message);
    json objects = SoundObjects();
    c.fault(objects);
    // Definition 2 is a spare that only some faults use.
    bool usesSpare = false;
    for (const json& object : objects)
      usesSpare |= object["typeName"] == "PipeRow" && object["members"].value("defId", 0) == 2;
    if (!usesSpare && std::string(c.code) != "unused-definition")
      objects.erase(std::find_if(objects.begin(), objects.end(),
                                 [](const json& o) { return o["typeName"] == "PipeDef" && o["id"] == 2; }));
    RunResult run = Lint(folder, objects, {"--json"});
    ASSERT_EQ(run.status, std::string(c.severity) == "error" ? 1 : 0) << run.err;
    json model = json::parse(run.out)["models"][0];
    ASSERT_EQ(model["findings"].size(), 1u) << model.dump(2);
    const json& finding = model["findings"][0];
    EXPECT_EQ(finding["code"], c.code);
    EXPECT_EQ(finding["severity"], c.severity);
    EXPECT_EQ(finding["position"], c.position ? json(*c.position) : json(nullptr));
    EXPECT_THAT(finding["message"].get<std::string>(), HasSubstr(c.message));
    EXPECT_EQ(model[std::string(c.severity) == "error" ? "errors" : "warnings"], 1);
  }
}

TEST(PipedbLint, TheExampleModelsAndTheSoundModelHaveNoFindings) {
  TempFolder folder;
  fs::path examples = tarvex::testing::ExamplesFolder();
  fs::path pump = folder / "pump.dbs";
  ASSERT_EQ(RunPipedb({"convert", (examples / "pump-discharge.json").string(), pump.string()}).status, 0);
  json objects = SoundObjects();
  objects.erase(objects.begin() + 1);  // the spare definition
  WriteFile(folder / "sound.json", json{{"formatVersion", 1}, {"objects", objects}}.dump());
  RunResult run = RunPipedb({"lint", "-j", "2", pump.string(), (examples / "steam-line.json").string(),
                             (folder / "sound.json").string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, pump.string() + ": ok\n" + (examples / "steam-line.json").string() + ": ok\n" +
                         (folder / "sound.json").string() +
                         ": ok\n3 models linted: 3 without errors, 0 with errors; 0 warnings\n");
  RunResult relief = RunPipedb({"lint", (examples / "relief-header.json").string()});
  EXPECT_EQ(relief.status, 0) << relief.err;
  EXPECT_EQ(relief.out, (examples / "relief-header.json").string() + ": ok\n");
  // The example PCF, as the model it makes.
  fs::path cooling = folder / "cooling.dbs";
  ASSERT_EQ(RunPipedb({"convert", (examples / "cooling-water.pcf").string(), cooling.string()}).status, 0);
  RunResult pcf = RunPipedb({"lint", cooling.string()});
  EXPECT_EQ(pcf.status, 0) << pcf.err;
  EXPECT_EQ(pcf.out, cooling.string() + ": ok\n");
}

TEST(PipedbLint, TextNamesTheRowAndAModelThatCannotBeReadFails) {
  TempFolder folder;
  json objects = SoundObjects();
  RowMembers(objects, 2)["defId"] = 0;
  RunResult run = Lint(folder, objects);
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.out, HasSubstr("model.json: row 2 \"B\": error no-section: the row has no section (definition)\n"));
  EXPECT_THAT(run.out, HasSubstr("model.json: warning unused-definition: the definition \"4\" (id 2)"));

  RunResult missing = RunPipedb({"lint", "--json", (folder / "none.dbs").string()});
  EXPECT_EQ(missing.status, 1);
  json report = json::parse(missing.out);
  EXPECT_THAT(report["models"][0]["failure"].get<std::string>(), HasSubstr("no such model file"));
  EXPECT_EQ(report["errors"], 1);

  EXPECT_EQ(RunPipedb({"lint"}).status, 2);
  EXPECT_EQ(RunPipedb({"lint", "-j", "0", (folder / "model.json").string()}).status, 2);
}

// A damaged file may resolve a point to no number: it coincides with no
// point, and the points around it are still compared.
class LintOfGeometry : public LibraryModelTest {
 protected:
  void AddRow(int32_t id, const char* label, const char* kind, tarvex::Vec3 point) {
    auto* row = Create<CPipeRow>(TarvexPipeDb::PipeRow, id);
    ASSERT_NE(row, nullptr);
    row->SetLabel(label);
    row->SetKind(kind);
    tarvex::ResolvedPosition at;
    at.position = id;
    at.isPointRow = true;
    at.point = point;
    geometry.positions.push_back(at);
  }
  tarvex::ResolvedGeometry geometry;
};

TEST_F(LintOfGeometry, APointOfNoNumberLeavesTheCoincidentPointsAroundIt) {
  const double none = std::numeric_limits<double>::quiet_NaN();
  AddRow(1, "A", "From", {1, 0, 0});
  AddRow(2, "B", "From", {none, 0, 0});
  AddRow(3, "C", "From", {1, 0, 0});
  std::vector<Finding> coincident;
  for (const Finding& finding : LintModel(Objects(), geometry))
    if (finding.code == "coincident") coincident.push_back(finding);
  ASSERT_EQ(coincident.size(), 1u);
  EXPECT_EQ(coincident[0].position, 3);
  EXPECT_THAT(coincident[0].message, HasSubstr("the point of row 1 \"A\""));
}

}  // namespace
}  // namespace pipedb::test
