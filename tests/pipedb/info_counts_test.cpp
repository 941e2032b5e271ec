// pipedb info on models built record by record: the counts of the model's
// objects, and the labels that a save would cut or merge.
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

TEST(PipedbInfoCounts, WarnsOfLabelsASaveCutsOrMerges) {
  TempFolder folder;
  fs::path model = WriteLongLabelModel(folder / "pipe.dbs");
  json warnings = JsonOf({"info", "--json", model.string()})["warnings"];
  ASSERT_EQ(warnings.size(), 7u) << warnings.dump(2);
  struct Expected {
    const char* kind;
    const char* typeName;
    std::vector<std::string> labels;
    const char* storedLabel;
  };
  const Expected expected[] = {
      {"cut", "PipeDef", {"ABCD"}, "ABC"},
      {"cut", "PipeDef", {"ABCE"}, "ABC"},
      {"merge", "PipeDef", {"ABCD", "ABCE"}, "ABC"},
      {"cut", "PipeMaterial", {"MATX"}, "MAT"},
      {"cut", "PipeLoad", {"LD12"}, "LD1"},
      {"cut", "PipeLoad", {"LD13"}, "LD1"},
      {"merge", "PipeLoad", {"LD12", "LD13"}, "LD1"},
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
  EXPECT_THAT(text.out, HasSubstr("warning: definitions \"ABCD\", \"ABCE\" are saved under one name, \"ABC\", and "
                                  "read back as one definition\n"));
  EXPECT_THAT(text.out, HasSubstr("warning: material label \"MATX\" is saved as \"MAT\""));
  EXPECT_THAT(text.out, HasSubstr("warning: load cases \"LD12\", \"LD13\" are saved under one name, \"LD1\""));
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

}  // namespace
}  // namespace pipedb::test
