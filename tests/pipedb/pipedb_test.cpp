// The pipedb tool, run as a person runs it: the built binary on real files
// in temporary folders.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "model_file_builder.h"
#include "run_pipedb.h"
#include "support/temp_folder.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using tarvex::testing::ReadFile;
using tarvex::testing::TempFolder;
using tarvex::testing::WriteFile;
namespace mh = tarvex::model_header;

// A small model: one point row at record 1, a record of type 43 at record
// 2, the rest free.
ModelFileBuilder SmallModel() {
  ModelFileBuilder model;
  model.Text(mh::kProjectText1, "Cooling water").Text(mh::kModelName, "PIPE");
  model.Word(mh::kSavedChangeCount, 4).Word(mh::kChangeCount, 4);
  model.AddBlock();
  model.Put(1, 1).SetText(4, 4, "P100");
  model.Put(2, 43).SetText(8, 8, "MAT1");
  model.Word(mh::kFreeListHead, 3);
  model.AddRow(1);
  return model;
}

TEST(PipedbUsage, ExitStatusTellsSuccessFailureAndUsageError) {
  TempFolder folder;
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {{}, 2},
      {{"--version"}, 0},
      {{"help"}, 0},
      {{"help", "records"}, 0},
      {{"help", "nosuchcommand"}, 2},
      {{"info", "--help"}, 0},
      {{"nosuchcommand"}, 2},
      {{"info"}, 2},
      {{"records", "--type", "300", "x.dbs"}, 2},
      {{"info", (folder / "missing.dbs").string()}, 1},
  };
  for (const Case& c : cases) {
    RunResult run = RunPipedb(c.args);
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    EXPECT_EQ(run.status, c.status) << "pipedb " << shown << "\n" << run.err;
    if (c.status != 0) {
      EXPECT_FALSE(run.err.empty()) << shown;
    }
  }
}

TEST(PipedbUsage, HelpAndVersionGoToStandardOutput) {
  EXPECT_THAT(RunPipedb({"--version"}).out, HasSubstr("pipedb "));
  RunResult help = RunPipedb({"help"});
  for (const char* command : {"info", "records", "help"}) EXPECT_THAT(help.out, HasSubstr(command));
  EXPECT_THAT(RunPipedb({"help", "records"}).out, HasSubstr("--type"));
}

TEST(PipedbInspect, MissingFileIsAClearError) {
  TempFolder folder;
  for (const char* command : {"info", "records"}) {
    RunResult run = RunPipedb({command, (folder / "absent.dbs").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("no such model file"));
    EXPECT_THAT(run.err, Not(HasSubstr("not readable")));
  }
}

TEST(PipedbRecords, JsonShowsTheHeaderFieldsAndEveryRecordAsStored) {
  TempFolder folder;
  WriteFile(folder / "pipe.dbs", SmallModel().Version1());
  RunResult run = RunPipedb({"records", "--json", (folder / "pipe.dbs").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  nlohmann::json out = nlohmann::json::parse(run.out);
  EXPECT_EQ(out["layout"], "version 1");
  EXPECT_EQ(out["modelHeader"]["versionText"], "10.00");
  EXPECT_EQ(out["modelHeader"]["projectText1"], "Cooling water");
  EXPECT_EQ(out["modelHeader"]["freeListHead"], 3);
  EXPECT_EQ(out["rowIndexHeader"]["rowCount"], 1);
  EXPECT_EQ(out["rowIndexTable"], nlohmann::json::array({1}));
  ASSERT_EQ(out["records"].size(), 16u);
  EXPECT_EQ(out["records"][0]["index"], 1);
  EXPECT_EQ(out["records"][0]["type"], 1);
  EXPECT_EQ(out["records"][0]["hex"].get<std::string>().substr(0, 16), "0100000050313030");
  EXPECT_EQ(out["records"][0]["text"].get<std::string>().substr(0, 8), "....P100");
  EXPECT_EQ(out["records"][15]["type"], 127);
}

TEST(PipedbRecords, TypeFilterKeepsOnlyThatTypeByte) {
  TempFolder folder;
  WriteFile(folder / "pipe.dbs", SmallModel().Version1());
  struct Case {
    const char* type;
    std::vector<int> indexes;
  };
  const Case cases[] = {{"43", {2}}, {"1", {1}}, {"12", {}}, {"127", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}}};
  for (const Case& c : cases) {
    RunResult run = RunPipedb({"records", "--json", "--type", c.type, (folder / "pipe.dbs").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<int> indexes;
    nlohmann::json out = nlohmann::json::parse(run.out);
    for (const auto& record : out["records"]) {
      EXPECT_EQ(record["type"], std::stoi(c.type));
      indexes.push_back(record["index"]);
    }
    EXPECT_EQ(indexes, c.indexes) << "--type " << c.type;
  }
  RunResult text = RunPipedb({"records", "--type", "43", (folder / "pipe.dbs").string()});
  EXPECT_THAT(text.out, HasSubstr("record 2  type 43 '+'"));
  EXPECT_THAT(text.out, Not(HasSubstr("record 1 ")));
}

TEST(PipedbRecords, OlderLayoutIsShownAsStored) {
  TempFolder folder;
  WriteFile(folder / "old.dbs", SmallModel().Older());
  RunResult run = RunPipedb({"records", "--json", (folder / "old.dbs").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  nlohmann::json out = nlohmann::json::parse(run.out);
  EXPECT_EQ(out["layout"], "older");
  EXPECT_EQ(out["modelHeader"]["projectText1"], "Cooling water");
  EXPECT_EQ(out["rowIndexTable"], nlohmann::json::array({1}));
  EXPECT_EQ(out["records"].size(), 16u);
  EXPECT_EQ(out["records"][1]["type"], 43);
}

// Damaged files: each is reported, never read past its blocks, and fails
// the command unless --open-anyway asks for what could be read.
TEST(PipedbRecords, DamagedFileFailsUnlessOpenAnyway) {
  TempFolder folder;
  std::string good = SmallModel().Version1();
  std::string longHeader = good;
  WriteWord(reinterpret_cast<uint8_t*>(longHeader.data()) + 2, 30000);
  std::string manyBlocks = SmallModel().Word(mh::kBlockCount, 30000).Word(mh::kRecordCount, -32000).Version1();
  struct Case {
    const char* name;
    std::string bytes;
    const char* problem;
    size_t recordsRead;
  };
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() - 100), "record blocks", 0},
      {"header length", longHeader, "larger than its block", 0},
      {"block count", manyBlocks, "block count 30000", 16},
      {"one byte", good.substr(0, 1), "too short", 0},
  };
  for (const Case& c : cases) {
    fs::path file = folder / (std::string(c.name) + ".dbs");
    WriteFile(file, c.bytes);
    RunResult refused = RunPipedb({"records", "--json", file.string()});
    EXPECT_EQ(refused.status, 1) << c.name;
    EXPECT_THAT(refused.err, HasSubstr(c.problem)) << c.name;
    EXPECT_TRUE(refused.out.empty()) << c.name;

    RunResult anyway = RunPipedb({"records", "--json", "--open-anyway", file.string()});
    ASSERT_EQ(anyway.status, 0) << c.name << anyway.err;
    nlohmann::json out = nlohmann::json::parse(anyway.out);
    EXPECT_EQ(out["records"].size(), c.recordsRead) << c.name;
    EXPECT_FALSE(out["problems"].empty()) << c.name;
  }
}

TEST(PipedbInfo, JsonShowsTheStoredHeader) {
  TempFolder folder;
  ModelFileBuilder model = SmallModel();
  model.Word(mh::kOutputUnits, 3).Text(mh::kEditingDays, "00/ 3/00").Text(mh::kEditingTime, "01:02:03.04");
  model.Text(mh::kLastChangeDate, " 3/ 7/2008").Text(mh::kProjectCode2, "C-7");
  WriteFile(folder / "pipe.dbs", model.Version1());
  RunResult run = RunPipedb({"info", "--json", (folder / "pipe.dbs").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  nlohmann::json info = nlohmann::json::parse(run.out);
  EXPECT_EQ(info["versionText"], "10.00");
  EXPECT_EQ(info["modelName"], "PIPE");
  EXPECT_EQ(info["project"]["texts"][0], "Cooling water");
  EXPECT_EQ(info["project"]["codes"][1], "C-7");
  EXPECT_EQ(info["pipingCode"], 3);
  EXPECT_EQ(info["units"]["input"]["name"], "English");
  EXPECT_EQ(info["units"]["output"]["name"], "SI");
  EXPECT_EQ(info["timeStamps"]["lastChangeDate"], " 3/ 7/2008");
  EXPECT_EQ(info["editingTime"]["days"], 3);
  EXPECT_EQ(info["editingTime"]["time"], "01:02:03.04");
  EXPECT_EQ(info["changeCounts"]["saved"], 4);
  EXPECT_EQ(info["recordStore"]["records"], 16);
  EXPECT_EQ(info["recordStore"]["blocks"], 1);
  EXPECT_EQ(info["recordStore"]["freeRecords"], 14);
  EXPECT_EQ(info["rows"], 1);
}

}  // namespace
}  // namespace pipedb::test
