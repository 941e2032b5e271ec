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
    const char* kind;
    const char* typeName;
    std::vector<std::string> labels;
    const char* storedLabel;
  };
  const Expected expected[] = {
      {"cut", "PipeDef", {"ABCD"}, "ABC"},
      {"unique", "PipeDef", {"ABCE"}, "AB1"},
      {"cut", "PipeMaterial", {"MATX"}, "MAT"},
      {"cut", "PipeLoad", {"LD12"}, "LD1"},
      {"unique", "PipeLoad", {"LD13"}, "LD2"},
  };
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(warnings[i]["kind"], expected[i].kind) << i;
    EXPECT_EQ(warnings[i]["typeName"], expected[i].typeName) << i;
    EXPECT_EQ(warnings[i]["labels"], json(expected[i].labels)) << i;
    EXPECT_EQ(warnings[i]["storedLabel"], expected[i].storedLabel) << i;
  }

  RunResult text = RunPipedb({"info", model.string()});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_THAT(text.out, HasSubstr("warning: definition label \"ABCD\" is saved as \"ABC\""));
  EXPECT_THAT(text.out, HasSubstr("warning: definition \"ABCE\" is saved under the label \"AB1\", made unique: "
                                  "\"ABC\" is another's; the keyed database keeps the whole label\n"));
  EXPECT_THAT(text.out, HasSubstr("warning: material label \"MATX\" is saved as \"MAT\""));
  EXPECT_THAT(text.out, HasSubstr("warning: load case \"LD13\" is saved under the label \"LD2\", made unique"));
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
  std::vector<std::pair<std::string, std::string>> unique;
  for (const json& warning : info["warnings"])
    if (warning["kind"] == "unique") unique.emplace_back(warning["labels"][0], warning["storedLabel"]);
  EXPECT_EQ(unique, (std::vector<std::pair<std::string, std::string>>{{"", "1"}, {"SCH40B", "SC1"}}));
}
}  // namespace
}  // namespace pipedb::test
