// pipedb and the names and permissions of model files as a user meets them:
// another user's model, a folder that cannot be written, upper-case ".DBS"
// and names beyond ASCII.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "library_model.h"
#include "run_pipedb.h"
#include "support/another_user.h"
#include "store/header_layout.h"
#include "store/model_state.h"
#include "support/temp_folder.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using tarvex::testing::ReadFile;
using tarvex::testing::TempFolder;

// A model made by pipedb, which pipedb then runs on as a user who may read
// it and its folder but write neither.
class PipedbFileAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tarvex::testing::AnotherUserCanReach(tarvex::testing::BuildBin() / "pipedb"))
      GTEST_SKIP() << "the other user cannot reach pipedb in this build folder";
    ASSERT_EQ(RunPipedb({"new", model.string()}).status, 0);
    before = ReadFile(model);
    readOnly.emplace(model, folder.Path());
  }

  TempFolder folder;
  const fs::path model = folder / "m.dbs";
  std::string before;
  std::optional<tarvex::testing::ReadOnlyForOthers> readOnly;
};

TEST_F(PipedbFileAccess, AModelThatMayOnlyBeReadIsShownAndNotChanged) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"info", model.string()}, {"dump", model.string()}}) {
    RunResult run = RunPipedb(args, {}, true);
    EXPECT_EQ(run.status, 0) << args[0] << ": " << run.err;
  }
  EXPECT_EQ(ReadFile(model), before);
}

TEST_F(PipedbFileAccess, AModelThatCannotBeReadIsNamedWithTheReason) {
  chmod(model.c_str(), 0);
  for (const char* command : {"info", "dump", "records", "convert"}) {
    std::vector<std::string> args = {command, model.string()};
    if (args[0] == "convert") args.push_back((folder / "out.dbs").string());
    RunResult run = RunPipedb(args, {}, true);
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_THAT(run.err, HasSubstr(model.string()));
    EXPECT_THAT(run.err, HasSubstr(std::strerror(EACCES))) << command << ": " << run.err;
  }
}

TEST_F(PipedbFileAccess, ASaveThatCannotBeWrittenNamesTheFileAndTheReason) {
  const fs::path target = folder / "new.dbs";
  const fs::path document = folder / "new.json";
  const fs::path picture = folder / "new.svg";
  const struct {
    std::vector<std::string> args;
    fs::path written;
  } cases[] = {{{"new", target.string()}, target},
               {{"convert", model.string(), target.string()}, target},
               {{"convert", model.string(), document.string()}, document},
               {{"plot", model.string(), "-o", picture.string()}, picture}};
  for (const auto& c : cases) {
    RunResult run = RunPipedb(c.args, {}, true);
    EXPECT_EQ(run.status, 1) << c.args[0];
    EXPECT_THAT(run.err, HasSubstr(c.written.string())) << c.args[0];
    EXPECT_THAT(run.err, HasSubstr(std::string(": ") + std::strerror(EACCES) + "\n")) << c.args[0] << ": " << run.err;
    EXPECT_FALSE(fs::exists(c.written));
  }
  EXPECT_EQ(ReadFile(model), before);
}

// Upper-case ".DBS" is a model file name for every command, and the file
// written carries the name given.
TEST(PipedbFileNames, UpperCaseDbsIsAModelFileName) {
  TempFolder folder;
  const fs::path made = folder / "UP.DBS";
  RunResult created = RunPipedb({"new", made.string()});
  ASSERT_EQ(created.status, 0) << created.err;
  EXPECT_TRUE(fs::is_regular_file(made));
  EXPECT_FALSE(fs::exists(folder / "UP.dbs"));

  const fs::path converted = folder / "OUT.DBS";
  RunResult run = RunPipedb({"convert", made.string(), converted.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::is_regular_file(converted));
  EXPECT_FALSE(fs::exists(folder / "OUT.dbs"));
  EXPECT_EQ(JsonOf({"info", "--json", converted.string()})["modelName"], "OUT");

  // A name that differs only in case is the same model: not replaced unforced.
  EXPECT_EQ(RunPipedb({"new", (folder / "out.dbs").string()}).status, 1);
  EXPECT_FALSE(fs::exists(folder / "out.dbs"));
}

// The model-name field keeps 8 bytes of the file's base name: in Latin-1,
// as every text of the model, where Latin-1 holds its characters; else its
// UTF-8 bytes cut where a character ends. Either shows as the name it came from.
TEST(PipedbFileNames, TheModelNameIsLatin1WhereItCanBeAndNeverCutInsideACharacter) {
  tarvex::testing::ScopedCurrentFolder keepFolder(fs::current_path());  // an open moves into the model's
  struct Case {
    const char* file;
    const char* shown;
    const char* stored;  // the field's bytes
  } cases[] = {
      {"modèle ünï.dbs", "modèle ü", "mod\xE8le \xFC"},  // 8 Latin-1 characters
      {"abcdefgè.dbs", "abcdefgè", "abcdefg\xE8"},
      {"ab€€.dbs", "ab€€", "ab\xE2\x82\xAC\xE2\x82\xAC"},  // no euro sign in Latin-1: two 3-byte characters fill it
      {"abc€€.dbs", "abc€", "abc\xE2\x82\xAC"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const fs::path model = folder / c.file;
    RunResult run = RunPipedb({"new", model.string()});
    ASSERT_EQ(run.status, 0) << c.file << ": " << run.err;
    EXPECT_EQ(JsonOf({"info", "--json", model.string()})["modelName"], c.shown) << c.file;
    tarvex::ResetState();
    CTarvexPipeDb db;
    ASSERT_TRUE(db.OpenFile(model.c_str()));
    const std::string field(reinterpret_cast<const char*>(tarvex::State().header.modelHeader.data() +
                                                          tarvex::model_header::kModelName), 8);
    EXPECT_EQ(field.substr(0, field.find('\0')), c.stored) << c.file;
    db.Exit();
    tarvex::ResetState();
  }
}

}  // namespace
}  // namespace pipedb::test

namespace pipedb::test {
namespace {

// A model copied from the original platform may carry a name in Latin-1,
// which is no UTF-8: the JSON of every command that names the file shows it
// as Latin-1 (as the model-name field is shown), and is valid JSON.
TEST(PipedbFileNames, ANameThatIsNoUtf8IsShownAsLatin1InTheJson) {
  TempFolder folder;
  const fs::path made = folder / "made.dbs";
  ASSERT_EQ(RunPipedb({"new", made.string()}).status, 0);
  const fs::path model = folder / "p\xE9.dbs";  // "pé" in Latin-1
  fs::copy_file(made, model);
  fs::copy_file(folder / "made.tdb", folder / "p\xE9.tdb");
  const std::string shown = (folder / "pé.dbs").string();

  EXPECT_EQ(JsonOf({"info", "--json", model.string()})["file"], shown);
  EXPECT_EQ(JsonOf({"info", "--json", model.string()})["keyedDatabase"]["file"], (folder / "pé.tdb").string());
  EXPECT_EQ(JsonOf({"dump", "--json", model.string()})["file"], shown);
  EXPECT_EQ(JsonOf({"records", "--json", model.string()})["file"], shown);
  EXPECT_EQ(JsonOf({"check", "--json", model.string()})["models"][0]["file"], shown);
  EXPECT_EQ(JsonOf({"lint", "--json", model.string()})["models"][0]["file"], shown);

  RunResult missing = RunPipedb({"lint", "--json", (folder / "n\xE9.dbs").string()});
  EXPECT_EQ(missing.status, 1);
  const nlohmann::json failed = nlohmann::json::parse(missing.out)["models"][0];
  EXPECT_EQ(failed["file"], (folder / "né.dbs").string());
  EXPECT_THAT(failed["failure"].get<std::string>(), HasSubstr("no such model file: " + (folder / "né.dbs").string()));
}

}  // namespace
}  // namespace pipedb::test
