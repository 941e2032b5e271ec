// pipedb dump, run as the built binary on models made with the library: the
// JSON parsed back with every member of each kind of object checked, and the
// text output one block per object.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "library_model.h"
#include "support/element_data_members.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using namespace TarvexPipeDb;
using ::testing::HasSubstr;
using nlohmann::json;

const float kNoValue = std::numeric_limits<float>::quiet_NaN();

// The entry of the object with this type and id; null when there is none.
json EntryOf(const json& dump, int type, int id) {
  for (const json& entry : dump["objects"])
    if (entry["type"] == type && entry["id"] == id) return entry;
  ADD_FAILURE() << "no object of type " << type << " and id " << id;
  return json();
}

class PipedbDump : public LibraryModelTest {
 protected:
  // Row 1 with a definition and a support, and the project texts.
  void MakeModel() {
    auto* row = Create<CPipeRow>(PipeRow, 1);
    row->SetLabel("A1");
    row->SetKind("From");
    for (int n = 1; n <= 3; ++n) row->SetCoord(n, "0");

    auto* def = Create<CPipeDef>(PipeDef, 1);
    def->SetLabel("D1");
    def->SetIsNamedSize(0);
    def->SetNominalSize(4.5f);
    def->SetSchedule("40");
    def->SetDefValue(0, 4.5f);
    def->SetDefValue(1, 0.237f);
    def->SetCompanionValue(1.25f);
    row->SetDefId(def->GetId());

    auto* support = Create<CPipeSupport>(PipeExtraData, 0, PipeSupport);
    support->SetKind(CPipeSupport::Displacement);
    support->SetStiffness(2.5e6f);
    support->SetSupportValue1(0.5f);
    support->SetSupportValue3(1.5f);
    support->SetSupportValue4(2.5f);
    support->SetSupportValue5(3.5f);
    support->SetSupportVector({0.25f, 1.0f, -2.0f});
    support->SetDirection({0.0f, 0.0f, 1.0f});
    support->SetLocation("Far");
    row->SetExtraDataId1(support->GetId());

    auto* load = Create<CPipeLoad>(PipeLoad, 1);
    load->SetLabel("L1");
    const float temperatures[] = {250, 200, 150, 100, 90, 80, kNoValue};
    for (int i = 0; i < CPipeLoad::kTemperatureCount; ++i) load->SetTemperature(i, temperatures[i]);
    for (int i = 0; i < CPipeLoad::kPressureCount; ++i) load->SetPressure(i, 150.0f - 50 * i);
    load->SetExtraValue(0, 9.0f);
    row->SetLoadId(load->GetId());

    auto* project = Held<CPipeProject>(PipeProject, kProjectId);
    project->SetText1("Cooling water");
    project->SetText2("Unit 2");
    project->SetText3("Line 7");
    project->SetTextBlockLine(0, "first line");
    project->SetTextBlockLine(2, "third line");
    project->SetCode1("CW-7");
    project->SetCode2("R3");
  }

  json Dump() { return JsonOf({"dump", "--json", Save().string()}); }
};

// The JSON is written object by object, and reads exactly as the whole
// document dumped at once with an indent of 2.
TEST_F(PipedbDump, JsonIsTheDocumentAsOneDumpWritesIt) {
  MakeModel();
  RunResult run = RunPipedb({"dump", "--json", Save().string()});
  ASSERT_EQ(run.status, 0) << run.err;
  nlohmann::ordered_json document = nlohmann::ordered_json::parse(run.out);
  EXPECT_GT(document["objects"].size(), 4u);
  EXPECT_EQ(run.out, document.dump(2) + "\n");
}

// The coordinate texts as the row record stores them, without the spaces
// that pad them to 8.
TEST_F(PipedbDump, RowCarriesEveryMember) {
  MakeModel();
  json row = EntryOf(Dump(), PipeRow, 1);
  EXPECT_EQ(row["typeName"], "PipeRow");
  EXPECT_EQ(row["label"], "A1");
  EXPECT_EQ(row["members"], json::parse(R"({
    "value1": 0.0, "value2": 0.0, "value3": 0.0,
    "coord1": "0", "coord2": "0", "coord3": "0",
    "defId": 1, "materialId": 0, "loadId": 1, "centerId": 0,
    "extraDataId1": 1, "extraDataId2": 0, "extraDataId3": 0,
    "analysisWord1": 0, "analysisWord2": 0,
    "coordPlain1": true, "coordPlain2": true, "coordPlain3": true,
    "newDef": true, "newMaterial": false, "newLoad": true, "repeatedLabel": false,
    "kind": "From"})"));
}

// Members left without a value are null; the nominal size written as a
// number comes back as the size text too.
TEST_F(PipedbDump, DefinitionCarriesEveryMemberAndNoValueAsNull) {
  MakeModel();
  json def = EntryOf(Dump(), PipeDef, 1);
  EXPECT_EQ(def["typeName"], "PipeDef");
  EXPECT_EQ(def["label"], "D1");
  EXPECT_EQ(def["members"], json::parse(R"({
    "nominalSize": 4.5,
    "defValues": [4.5, 0.237, null, null, null, null],
    "companionValue": 1.25,
    "extraValue": null,
    "isNamedSize": 0,
    "sizeText": "4.5",
    "schedule": "40",
    "extraText": ""})"));
}

// T4 to T7 come back through the worksheet of the keyed database, a
// temperature without a value as null; the extra values are never stored.
TEST_F(PipedbDump, LoadCaseCarriesEveryMember) {
  MakeModel();
  json load = EntryOf(Dump(), PipeLoad, 1);
  EXPECT_EQ(load["typeName"], "PipeLoad");
  EXPECT_EQ(load["label"], "L1");
  EXPECT_EQ(load["members"], json::parse(R"({
    "temperatures": [250.0, 200.0, 150.0, 100.0, 90.0, 80.0, null],
    "pressures": [150.0, 100.0, 50.0],
    "extraValues": [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0]})"));
}

TEST_F(PipedbDump, SupportCarriesItsSubtypeFullLabelAndEveryMember) {
  MakeModel();
  json support = EntryOf(Dump(), PipeExtraData, 1);
  EXPECT_EQ(support["typeName"], "PipeExtraData");
  EXPECT_EQ(support["subType"], PipeSupport);
  EXPECT_EQ(support["subTypeName"], "PipeSupport");
  EXPECT_EQ(support["fullLabel"], "Support-Displacement");
  EXPECT_EQ(support["members"], json::parse(R"({
    "stiffness": 2500000.0,
    "supportValue1": 0.5, "supportValue2": 0.0, "supportValue3": 1.5,
    "onewayCode": 4, "limitstopCode": 4,
    "supportValue4": 2.5, "supportValue5": 3.5,
    "supportVector": [0.25, 1.0, -2.0],
    "direction": [0.0, 0.0, 1.0],
    "location": "Far",
    "kind": 12})"));
}

TEST_F(PipedbDump, ProjectSettingsCarryEveryMember) {
  MakeModel();
  json project = EntryOf(Dump(), PipeProject, kProjectId);
  EXPECT_EQ(project["typeName"], "PipeProject");
  EXPECT_EQ(project["members"], json::parse(R"({
    "text1": "Cooling water", "text2": "Unit 2", "text3": "Line 7",
    "textBlock": ["first line", "", "third line"],
    "code1": "CW-7", "code2": "R3"})"));
}

// Every object of every set, in (type, id) order: the definitions and the
// element data that iterating the general set never reaches among them.
TEST_F(PipedbDump, ListsEveryObjectOfEverySetInTypeAndIdOrder) {
  MakeModel();
  json dump = Dump();
  std::vector<std::pair<int, int>> listed;
  for (const json& entry : dump["objects"]) listed.push_back({entry["type"], entry["id"]});
  std::vector<std::pair<int, int>> expected = {
      {PipeGlobals, kGlobalsId}, {PipeProject, kProjectId}, {PipeUnits, kUnitsId}, {PipeCNF, kCnfId},
      {PipeRow, 1},              {PipeDef, 1},              {PipeLoad, 1},   {PipeExtraData, 1},
  };
  // Objects the save adds on its own (view settings, load combinations) may
  // come between; those made here must all be there, in this order.
  std::vector<std::pair<int, int>> found;
  for (const auto& object : listed)
    if (std::find(expected.begin(), expected.end(), object) != expected.end()) found.push_back(object);
  EXPECT_EQ(found, expected);
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
}

// One block per object: a heading with type, id and label, then one line
// per member; no value reads "none", and a table one row per line.
TEST_F(PipedbDump, TextShowsOneBlockPerObject) {
  MakeModel();
  auto* material = Create<CPipeMaterial>(PipeMaterial, 1);
  material->SetLabel("M1");
  Held<CPipeRow>(PipeRow, 1)->SetMaterialId(material->GetId());
  fs::path model = Save();
  RunResult run = RunPipedb({"dump", model.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  json dump = JsonOf({"dump", "--json", model.string()});

  size_t headings = 0;
  for (size_t at = 0; (at = run.out.find(") id ", at)) != std::string::npos; ++at) ++headings;
  EXPECT_EQ(headings, dump["objects"].size());
  EXPECT_THAT(run.out, HasSubstr("PipeRow (6) id 1 label \"A1\"\n  value1"));
  EXPECT_THAT(run.out, HasSubstr("PipeExtraData (12) id 1 label \"1\": PipeSupport (16) \"Support-Displacement\"\n"));
  EXPECT_THAT(run.out, HasSubstr("  extraValue            none\n"));
  EXPECT_THAT(run.out, HasSubstr("  defValues             [4.5, 0.237, none, none, none, none]\n"));
  // The material's seven table rows, each on a line of its own.
  EXPECT_THAT(run.out, HasSubstr("  tables\n    [none, none, none, none, none, none, none, none]\n"));
  EXPECT_THAT(run.out, HasSubstr("\n\nPipeDef (8) id 1 label \"D1\"\n"));
}

// The member names of a dump entry, arrays spelled out as the element-data
// listings of the test support spell them: "factors[0]", "displacements[2][1]".
void AddNames(const std::string& name, const json& value, std::set<std::string>& names) {
  if (!value.is_array()) {
    names.insert(name);
    return;
  }
  for (size_t i = 0; i < value.size(); ++i) AddNames(name + "[" + std::to_string(i) + "]", value[i], names);
}

template <class Item>
std::set<std::string> ListedNames() {
  std::set<std::string> names;
  for (const auto& [name, value] : tarvex::test::Of(Item())) names.insert(name);
  names.erase("type");  // the base members, shown outside "members"
  names.erase("subType");
  return names;
}

struct ElementKind {
  TarvexPipeTypes subtype;
  std::set<std::string> (*names)();
};

const ElementKind kElementKinds[] = {
    {PipeReducer, ListedNames<CPipeReducer>},   {PipeAnchor, ListedNames<CPipeAnchor>},
    {PipeDispl, ListedNames<CPipeDispl>},       {PipeSupport, ListedNames<CPipeSupport>},
    {PipeTee, ListedNames<CPipeTee>},           {PipeMass, ListedNames<CPipeMass>},
    {PipeWeight, ListedNames<CPipeWeight>},     {PipeForce, ListedNames<CPipeForce>},
    {PipeSpectrum, ListedNames<CPipeSpectrum>}, {PipeHarmonic, ListedNames<CPipeHarmonic>},
    {PipeHistory, ListedNames<CPipeHistory>},   {PipeFlange, ListedNames<CPipeFlange>},
    {PipeBellows, ListedNames<CPipeBellows>},   {PipeCut, ListedNames<CPipeCut>},
    {PipeValve, ListedNames<CPipeValve>},       {PipeSIF, ListedNames<CPipeSIF>},
    {PipeBallandSlipJoint, ListedNames<CPipeBallandSlipJoint>},
};

// Every element-data kind, three to a row, shows every member its class has.
TEST_F(PipedbDump, EveryElementDataKindShowsEveryMember) {
  ASSERT_NE(Objects().CreateNewObject(PipeHarmonicUser, kHarmonicUserId, {}), nullptr);  // harmonics need it
  std::map<int, std::set<std::string>> expected;  // by subtype
  CPipeRow* row = nullptr;
  int slot = 3;
  for (const ElementKind& kind : kElementKinds) {
    if (slot == 3) {
      int id = Objects().GetCountByType(PipeRow) + 1;
      row = Create<CPipeRow>(PipeRow, id);
      row->SetKind(id == 1 ? "From" : "To");
      slot = 0;
    }
    auto* item = Create<CPipeExtraData>(PipeExtraData, 0, kind.subtype);
    row->SetExtraDataId(++slot, item->GetId());
    expected[kind.subtype] = kind.names();
  }
  std::map<int, std::set<std::string>> shown;
  json dump = Dump();
  for (const json& entry : dump["objects"]) {
    if (entry["type"] != PipeExtraData) continue;
    std::set<std::string>& names = shown[entry["subType"].get<int>()];
    for (const auto& [name, value] : entry["members"].items()) AddNames(name, value, names);
  }
  EXPECT_EQ(shown, expected);
}

TEST_F(PipedbDump, MissingModelFails) {
  RunResult run = RunPipedb({"dump", (folder / "absent.dbs").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("no such model file"));
}

}  // namespace
}  // namespace pipedb::test
