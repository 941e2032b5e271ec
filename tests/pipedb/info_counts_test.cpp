// pipedb info on models built record by record: the counts of the model's
// objects, and the labels that a save would cut or make unique.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "library_model.h"
#include "piping_model_file.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using nlohmann::json;
using tarvex::testing::TempFolder;

TEST(PipedbInfoCounts, CountsTheModelsObjectsByKind) {
  TempFolder folder;
  fs::path model = WriteLongLabelModel(folder / "pipe.dbs");
  json info = JsonOf({"info", "--json", model.string()});
  EXPECT_EQ(info["rows"], 4);  // the row-index entries, the comment among them
  EXPECT_EQ(info["model"], json::parse(R"({"rows": 3, "comments": 1, "definitions": 2, "materials": 1,
                                           "loadCases": 2, "centres": 1})"));

  RunResult text = RunPipedb({"info", model.string()});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_THAT(text.out,
              HasSubstr("model           3 rows, 1 comment, 2 definitions, 1 material, 2 load cases, 1 centre\n"));
}

TEST(PipedbInfoCounts, WarnsOfLabelsASaveCutsOrMakesUnique) {
  TempFolder folder;
  fs::path model = WriteLongLabelModel(folder / "pipe.dbs");
  json warnings = JsonOf({"info", "--json", model.string()})["warnings"];
  ASSERT_EQ(warnings.size(), 5u) << warnings.dump(2);
  struct Expected {
    const char* typeName;
    int id;
    const char* saved;  // how the message tells what the save does with the label
  };
  const Expected expected[] = {
      {"PipeDef", 1, "\"ABCD\": its label is saved as \"ABC\": the model file keeps 3 characters"},
      {"PipeDef", 2, "\"ABCE\": its label is saved as \"AB1\", made unique"},
      {"PipeMaterial", 1, "\"MATX\": its label is saved as \"MAT\": the model file keeps 3 characters"},
      {"PipeLoad", 1, "\"LD12\": its label is saved as \"LD1\": the model file keeps 3 characters"},
      {"PipeLoad", 2, "\"LD13\": its label is saved as \"LD2\", made unique"},
  };
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(warnings[i]["kind"], "cut") << i;
    EXPECT_EQ(warnings[i]["typeName"], expected[i].typeName) << i;
    EXPECT_EQ(warnings[i]["id"], expected[i].id) << i;
    EXPECT_EQ(warnings[i]["member"], "label") << i;
    EXPECT_THAT(warnings[i]["message"].get<std::string>(), HasSubstr(expected[i].saved)) << i;
  }

  RunResult text = RunPipedb({"info", model.string()});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_THAT(text.out, HasSubstr("warning: definition 2 \"ABCE\": its label is saved as \"AB1\", made unique: "
                                  "\"ABC\" is another's; the keyed database keeps the whole label\n"));
  EXPECT_THAT(text.out, HasSubstr("warning: material 1 \"MATX\": its label is saved as \"MAT\""));
}

class PipedbInfoOfALibraryModel : public LibraryModelTest {};

TEST_F(PipedbInfoOfALibraryModel, LabelsThatFitTheirRecordsGiveNoWarning) {
  auto* row = Create<CPipeRow>(TarvexPipeDb::PipeRow, 1);
  auto* def = Create<CPipeDef>(TarvexPipeDb::PipeDef, 1);
  def->SetLabel("D12");
  auto* material = Create<CPipeMaterial>(TarvexPipeDb::PipeMaterial, 1);
  material->SetLabel("M1");
  row->SetDefId(1);
  row->SetMaterialId(1);
  json info = JsonOf({"info", "--json", Save().string()});
  EXPECT_EQ(info["model"]["definitions"], 1);
  EXPECT_EQ(info["model"]["materials"], 1);
  EXPECT_EQ(info["warnings"], json::array());
}

// Definitions made by a host whose labels coincide in their records (empty
// ones, or the same first 3 characters): the saved file has them all, and
// info says which stored labels were made unique.
TEST_F(PipedbInfoOfALibraryModel, DefinitionsWhoseStoredLabelsCoincideAreKeptAndNamed) {
  const char* labels[] = {"", "", "SCH40A", "SCH40B"};
  for (int id = 1; id <= 4; ++id) {
    auto* def = Create<CPipeDef>(TarvexPipeDb::PipeDef, id);
    def->SetLabel(labels[id - 1]);
    def->SetNominalSize(static_cast<float>(id));
    Create<CPipeRow>(TarvexPipeDb::PipeRow, id)->SetDefId(id);
  }
  json info = JsonOf({"info", "--json", Save().string()});
  EXPECT_EQ(info["model"]["definitions"], 4);
  std::vector<std::string> unique;
  for (const json& warning : info["warnings"])
    if (warning["message"].get<std::string>().find("made unique") != std::string::npos)
      unique.push_back(warning["message"]);
  EXPECT_EQ(unique, (std::vector<std::string>{
                        "definition 2: its label is saved as \"1\", made unique: \"\" is another's; the keyed "
                        "database keeps the whole label",
                        "definition 4 \"SCH40B\": its label is saved as \"SC1\", made unique: \"SCH\" is another's; "
                        "the keyed database keeps the whole label"}));
}
}  // namespace
}  // namespace pipedb::test
