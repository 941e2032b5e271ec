// pipedb convert warns on standard error of what the save will not keep,
// and still succeeds: labels cut or made unique, and definition extra fields
// that the configuration option "bendschedule" leaves out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "library_model.h"
#include "piping_model_file.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using nlohmann::json;
using tarvex::testing::TempFolder;
using tarvex::testing::WriteFile;

constexpr char kExtrasWarning[] = "definition \"ABCD\": its extra text and value (extraText, extraValue) are not kept";

// The definition objects of a dump.
std::vector<json> Definitions(const json& dump) {
  std::vector<json> definitions;
  for (const json& entry : dump["objects"])
    if (entry["typeName"] == "PipeDef") definitions.push_back(entry);
  return definitions;
}

class PipedbConvertWarnings : public ::testing::Test {
 protected:
  void SetUp() override {
    in = WriteLongLabelModel(folder / "pipe.dbs");
    WriteFile(folder / "extras.cnf", "-bendschedule\n");
  }
  std::string Cnf() const { return (folder / "extras.cnf").string(); }

  TempFolder folder;
  fs::path in;
  fs::path out = folder / "out.dbs";
};

TEST_F(PipedbConvertWarnings, ExtraFieldsThatTheOptionLeavesOutAreWarnedOfAndGone) {
  RunResult run = RunPipedb({"convert", in.string(), out.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.err, HasSubstr(std::string("pipedb: warning: ") + kExtrasWarning));
  EXPECT_THAT(run.err, HasSubstr("\"bendschedule\" is off"));
  // What was warned of: read with the option on, the input holds them and
  // the output does not.
  std::vector<json> before = Definitions(JsonOf({"dump", "--json", "--cnf", Cnf(), in.string()}));
  std::vector<json> after = Definitions(JsonOf({"dump", "--json", "--cnf", Cnf(), out.string()}));
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(before[0]["members"]["extraText"], "XY");
  EXPECT_EQ(before[0]["members"]["extraValue"], 2.5);
  EXPECT_EQ(after[0]["members"]["extraText"], "");  // the blank field the save leaves, without its padding
  EXPECT_EQ(after[0]["members"]["extraValue"], nullptr);
}

TEST_F(PipedbConvertWarnings, WithTheOptionOnTheExtraFieldsStayAndNoWarningIsGiven) {
  RunResult run = RunPipedb({"convert", "--cnf", Cnf(), in.string(), out.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.err, Not(HasSubstr("extraText")));
  std::vector<json> after = Definitions(JsonOf({"dump", "--json", "--cnf", Cnf(), out.string()}));
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after[0]["members"]["extraValue"], 2.5);
}

// The labels warned of are cut or made unique; every object comes back, with
// its whole label while the keyed database is there.
TEST_F(PipedbConvertWarnings, LabelsThatASaveCutsOrMakesUniqueAreWarnedOf) {
  RunResult run = RunPipedb({"convert", in.string(), out.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.err, HasSubstr("pipedb: warning: definition 1 \"ABCD\": its label is saved as \"ABC\": the model "
                                 "file keeps 3 characters, the keyed database the whole label\n"));
  EXPECT_THAT(run.err, HasSubstr("pipedb: warning: definition 2 \"ABCE\": its label is saved as \"AB1\", made unique"));
  EXPECT_THAT(run.err, HasSubstr("pipedb: warning: material 1 \"MATX\": its label is saved as \"MAT\""));
  EXPECT_THAT(run.err, HasSubstr("\"LD13\": its label is saved as \"LD2\", made unique"));
  EXPECT_TRUE(run.out.empty());
  std::vector<json> after = Definitions(JsonOf({"dump", "--json", out.string()}));
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0]["label"], "ABCD");
  EXPECT_EQ(after[1]["label"], "ABCE");
  json info = JsonOf({"info", "--json", out.string()});
  EXPECT_EQ(info["model"]["definitions"], 2);
  EXPECT_EQ(info["model"]["loadCases"], 2);

  // Without its keyed database the converted model shows the stored labels.
  fs::remove(folder / "out.tdb");
  std::vector<json> stored = Definitions(JsonOf({"dump", "--json", out.string()}));
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0]["label"], "ABC");
  EXPECT_EQ(stored[1]["label"], "AB1");
  // The stored labels fit their records: nothing more to warn of.
  RunResult again = RunPipedb({"convert", "--cnf", Cnf(), out.string(), (folder / "again.dbs").string()});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.err, "");
}

}  // namespace
}  // namespace pipedb::test
