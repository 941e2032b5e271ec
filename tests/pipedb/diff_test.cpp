// pipedb diff: a model against an edited copy of it (a moved point, a
// renumbered row, an added support, a changed load case), a model against
// itself and against its own document, the matching rules on small
// documents, and the exit statuses of diff(1).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "diff/model_diff.h"
#include "library_model.h"
#include "support/source_files.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using nlohmann::json;
using tarvex::testing::TempFolder;
using tarvex::testing::WriteFile;

fs::path PumpExample() { return tarvex::testing::ExampleFile("pump-discharge.json"); }

json& Object(json& document, const std::string& typeName, int id) {
  for (json& object : document["objects"])
    if (object["typeName"] == typeName && object.value("id", 0) == id) return object;
  throw std::runtime_error("no " + typeName + " " + std::to_string(id));
}

// The entry of `list` for the object of this type and label.
const json* Entry(const json& list, const std::string& type, const std::string& label) {
  for (const json& entry : list)
    if (entry["type"] == type && entry["label"] == label) return &entry;
  return nullptr;
}

TEST(PipedbDiff, AnEditedCopyShowsEachEditAsOneChange) {
  TempFolder folder;
  fs::path model = folder / "pump.dbs";
  ASSERT_EQ(RunPipedb({"convert", PumpExample().string(), model.string()}).status, 0);
  json edited = json::parse(tarvex::testing::ReadFile(PumpExample()));
  Object(edited, "PipeRow", 3)["members"]["coord1"] = "5";         // a moved point: 30 one foot further
  Object(edited, "PipeRow", 8)["id"] = 9;                          // row 70 renumbered (8 stays empty)
  Object(edited, "PipeLoad", 1)["members"]["temperatures"] = {200};  // a changed load case
  Object(edited, "PipeRow", 3)["members"]["extraDataId2"] = 7;     // an added support on 30
  edited["objects"].push_back(json::parse(R"({"typeName": "PipeExtraData", "subTypeName": "PipeSupport", "id": 7,
      "label": "G-9", "members": {"kind": 6}})"));
  WriteFile(folder / "edited.json", edited.dump());

  RunResult run = RunPipedb({"diff", "--json", model.string(), (folder / "edited.json").string()});
  ASSERT_EQ(run.status, 1) << run.err;
  json difference = json::parse(run.out);
  EXPECT_EQ(difference["removed"], json::array());

  ASSERT_EQ(difference["added"].size(), 1u) << difference.dump(2);
  const json& support = difference["added"][0];
  EXPECT_EQ(support["type"], "PipeSupport");
  EXPECT_EQ(support["label"], "G-9");
  EXPECT_EQ(support["row"], "30");
  EXPECT_EQ(support["slot"], 2);
  EXPECT_EQ(support["members"]["kind"], 6);

  const json& changed = difference["changed"];
  const json* moved = Entry(changed, "PipeRow", "30");
  ASSERT_TRUE(moved);
  EXPECT_EQ((*moved)["members"], json::parse(R"({"value1": [4.0, 5.0], "coord1": ["4", "5"]})"));
  // The points after it moved with it (coordinates are relative).
  const json* renumbered = Entry(changed, "PipeRow", "70");
  ASSERT_TRUE(renumbered);
  EXPECT_EQ((*renumbered)["id"], 9);
  EXPECT_EQ((*renumbered)["members"]["id"], json::array({8, 9}));
  EXPECT_EQ((*renumbered)["members"]["value1"], json::array({12.0, 13.0}));
  const json* load = Entry(changed, "PipeLoad", "OPE");
  ASSERT_TRUE(load);
  EXPECT_EQ((*load)["members"]["temperatures"][0][0], 180.0);
  EXPECT_EQ((*load)["members"]["temperatures"][1][0], 200.0);
  // Rows 40, 50 and 60 moved; nothing else changed.
  EXPECT_EQ(changed.size(), 6u) << changed.dump(2);

  RunResult text = RunPipedb({"diff", model.string(), (folder / "edited.json").string()});
  EXPECT_EQ(text.status, 1);
  EXPECT_THAT(text.out, HasSubstr("changed PipeRow \"30\" (row 3): value1 4.0 -> 5.0, coord1 \"4\" -> \"5\"\n"));
  EXPECT_THAT(text.out, HasSubstr("changed PipeRow \"70\" (row 9): value1 12.0 -> 13.0, id 8 -> 9\n"));
  EXPECT_THAT(text.out, HasSubstr("added PipeSupport \"G-9\" on row \"30\" (slot 2)\n"));
}

TEST(PipedbDiff, AModelIsTheSameAsItselfAndAsItsDocument) {
  TempFolder folder;
  fs::path model = folder / "pump.dbs", document = folder / "pump.json";
  ASSERT_EQ(RunPipedb({"convert", PumpExample().string(), model.string()}).status, 0);
  ASSERT_EQ(RunPipedb({"convert", model.string(), document.string()}).status, 0);
  for (const auto& [a, b] : {std::pair{model, model}, {model, document}, {document, PumpExample()}}) {
    RunResult run = RunPipedb({"diff", a.string(), b.string()});
    EXPECT_EQ(run.status, 0) << a << " " << b << ": " << run.out << run.err;
    EXPECT_EQ(run.out, "");
  }
  // Every save stamps the header and gives the bend records new indexes: a
  // model saved again differs there only, and only --all shows it.
  fs::path again = folder / "again.dbs";
  ASSERT_EQ(RunPipedb({"convert", model.string(), again.string()}).status, 0);
  EXPECT_EQ(RunPipedb({"diff", model.string(), again.string()}).status, 0);
  RunResult all = RunPipedb({"diff", "--all", "--json", model.string(), again.string()});
  ASSERT_EQ(all.status, 1) << all.err;
  json difference = json::parse(all.out);
  const json* header = Entry(difference["changed"], "ModelHeader", "");
  ASSERT_TRUE(header);
  EXPECT_TRUE((*header)["members"].contains("changeCount"));
  for (const json& entry : difference["changed"])
    if (entry["type"] == "PipeRow") {
      EXPECT_EQ(entry["members"].begin().key(), "analysisWord1") << entry.dump();
    }
  EXPECT_EQ(difference["changed"].size(), 4u);  // the header and the three bends' rows
}

TEST(PipedbDiff, AModelThatCannotBeReadIsTroubleNotADifference) {
  TempFolder folder;
  RunResult missing = RunPipedb({"diff", PumpExample().string(), (folder / "none.dbs").string()});
  EXPECT_EQ(missing.status, 2);
  EXPECT_THAT(missing.err, HasSubstr("no such model file"));
  WriteFile(folder / "bad.json", "{");
  EXPECT_EQ(RunPipedb({"diff", (folder / "bad.json").string(), PumpExample().string()}).status, 2);
  EXPECT_EQ(RunPipedb({"diff", PumpExample().string()}).status, 2);
}

// The matching rules, on documents as ModelDocument writes them.
json Document(const std::string& objects) { return json::parse("{\"objects\": [" + objects + "]}"); }

TEST(ModelDiff, MatchesRowsByLabelCommentsByTextAndItemsByRowSlotAndKind) {
  const DocumentJson before = Document(R"(
    {"typeName": "PipeRow", "id": 1, "label": "A", "members": {"coord1": "0", "defId": 1, "extraDataId1": 1}},
    {"typeName": "PipeRow", "id": 2, "label": "A", "members": {"coord1": "1", "defId": 1}},
    {"typeName": "PipeComment", "id": 3, "label": "", "members": {"commentText": "note"}},
    {"typeName": "PipeDef", "id": 1, "label": "6", "members": {"schedule": "40"}},
    {"typeName": "PipeExtraData", "subTypeName": "PipeValve", "id": 1, "label": "V", "members": {"value1": 1.0}})");
  const DocumentJson after = Document(R"(
    {"typeName": "PipeComment", "id": 1, "label": "", "members": {"commentText": "note"}},
    {"typeName": "PipeRow", "id": 2, "label": "A", "members": {"coord1": "0", "defId": 5, "extraDataId1": 4}},
    {"typeName": "PipeRow", "id": 3, "label": "A", "members": {"coord1": "2", "defId": 5}},
    {"typeName": "PipeDef", "id": 5, "label": "6", "members": {"schedule": "80"}},
    {"typeName": "PipeExtraData", "subTypeName": "PipeFlange", "id": 4, "label": "V", "members": {"value1": 1.0}})");
  json difference = DiffModels(before, after, {});
  // The first A and the second A keep their order; definition 1 and 5 are
  // one definition, "6", whose id an open gives afresh.
  EXPECT_EQ(difference["changed"], json::parse(R"([
    {"type": "PipeComment", "id": 1, "label": "", "members": {"id": [3, 1]}},
    {"type": "PipeRow", "id": 2, "label": "A", "members": {"id": [1, 2]}},
    {"type": "PipeRow", "id": 3, "label": "A", "members": {"coord1": ["1", "2"], "id": [2, 3]}},
    {"type": "PipeDef", "id": 5, "label": "6", "members": {"schedule": ["40", "80"]}}])"));
  // A valve that became a flange is another item.
  ASSERT_EQ(difference["added"].size(), 1u);
  EXPECT_EQ(difference["added"][0]["type"], "PipeFlange");
  ASSERT_EQ(difference["removed"].size(), 1u);
  EXPECT_EQ(difference["removed"][0]["type"], "PipeValve");
  EXPECT_EQ(difference["removed"][0]["row"], "A");
  EXPECT_TRUE(IsSame(DiffModels(before, before, {})));
}

}  // namespace
}  // namespace pipedb::test
