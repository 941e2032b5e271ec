// The pipedb commands that drive the library: new, convert, and the object
// counts of info, run as the built binary on real files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "library_model.h"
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

// Every file below the folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    files[fs::relative(entry.path(), folder).string()] = entry.is_regular_file() ? ReadFile(entry.path()) : "<folder>";
  return files;
}

nlohmann::json InfoJson(const fs::path& model, std::vector<std::string> extra = {}) {
  std::vector<std::string> args = {"info", "--json", model.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  return JsonOf(args);
}

nlohmann::json RecordsJson(const fs::path& model) { return JsonOf({"records", "--json", model.string()}); }

// A model saved by `pipedb new` with the older format's companions and a
// custom-units file beside it.
fs::path NewModelWithCompanions(const TempFolder& folder) {
  fs::path model = folder / "pipe.dbs";
  RunResult made = RunPipedb({"new", model.string()});
  EXPECT_EQ(made.status, 0) << made.err;
  WriteFile(folder / "pipe.asd", "older companion");
  fs::create_directory(folder / "pipe.mod");
  for (const char* name : {"MODEL.DBF", "MODEL.FPT", "MODEL.CDX"}) WriteFile(folder / "pipe.mod" / name, name);
  WriteFile(folder / "pipe.units", "0 \"yards\" 0.333333\n");
  return model;
}

TEST(PipedbNew, SavesANewModelThatInfoShows) {
  TempFolder folder;
  fs::path model = folder / "fresh.dbs";
  RunResult run = RunPipedb({"new", model.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_TRUE(fs::is_regular_file(model));
  nlohmann::json info = InfoJson(model);
  EXPECT_EQ(info["layout"], "version 1");
  EXPECT_EQ(info["modelName"], "fresh");
  EXPECT_EQ(info["units"]["input"]["name"], "English");
  EXPECT_EQ(info["rows"], 0);
  for (const char* singleton : {"PipeGlobals", "PipeProject", "PipeUnits", "PipeCNF"})
    EXPECT_EQ(info["objects"][singleton], 1) << singleton;
  EXPECT_EQ(info["objects"]["PipeRow"], 0);
}

TEST(PipedbNew, RelativePathIsTakenFromTheCurrentFolder) {
  TempFolder folder;
  RunResult run = RunPipedb({"new", "relative.dbs"}, folder.Path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::is_regular_file(folder / "relative.dbs"));
}

TEST(PipedbNew, ReadsAConfigurationFileOnlyWhenNamed) {
  TempFolder folder;
  WriteFile(folder / "Ductora.cnf", "-umetric\n");
  ASSERT_EQ(RunPipedb({"new", (folder / "plain.dbs").string()}, folder.Path()).status, 0);
  EXPECT_EQ(InfoJson(folder / "plain.dbs")["units"]["input"]["system"], 1);
  ASSERT_EQ(RunPipedb({"new", "--cnf", (folder / "Ductora.cnf").string(), (folder / "metric.dbs").string()}).status,
            0);
  EXPECT_EQ(InfoJson(folder / "metric.dbs")["units"]["input"]["system"], 2);
}

TEST(PipedbNew, RefusesToReplaceAModelUnlessForced) {
  TempFolder folder;
  fs::path model = folder / "pipe.dbs";
  ASSERT_EQ(RunPipedb({"new", model.string()}).status, 0);
  WriteFile(folder / "pipe.tdb", "not the new model's keyed data");
  std::string before = ReadFile(model);

  RunResult refused = RunPipedb({"new", model.string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.err, HasSubstr("--force"));
  EXPECT_EQ(ReadFile(model), before);

  RunResult forced = RunPipedb({"new", "--force", model.string()});
  ASSERT_EQ(forced.status, 0) << forced.err;
  EXPECT_NE(ReadFile(folder / "pipe.tdb"), "not the new model's keyed data");
  EXPECT_EQ(InfoJson(model)["rows"], 0);
}

TEST(PipedbNew, RefusesAStaleKeyedDatabaseUnlessForced) {
  TempFolder folder;
  WriteFile(folder / "pipe.tdb", "left from an earlier model");
  EXPECT_EQ(RunPipedb({"new", (folder / "pipe.dbs").string()}).status, 1);
  EXPECT_FALSE(fs::exists(folder / "pipe.dbs"));
  EXPECT_EQ(RunPipedb({"new", "--force", (folder / "pipe.dbs").string()}).status, 0);
}

TEST(PipedbNew, NameMustEndInDbs) {
  TempFolder folder;
  for (const char* name : {"model.txt", "model.dbs.txt", "model"}) {
    EXPECT_EQ(RunPipedb({"new", (folder / name).string()}).status, 2) << name;
    EXPECT_FALSE(fs::exists(folder / name)) << name;
  }
}

// info, records and dump open nothing in place: every byte of the model, its
// keyed database and its companions stays as it was, and no file appears.
TEST(PipedbInspect, LeavesEveryFileUnchanged) {
  TempFolder folder;
  fs::path model = NewModelWithCompanions(folder);
  ASSERT_TRUE(fs::exists(folder / "pipe.tdb"));
  fs::copy_file(model, folder / "pipe.bak");
  auto before = Snapshot(folder.Path());
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"info", model.string()},
           {"info", "--json", model.string()},
           {"records", model.string()},
           {"dump", model.string()},
           {"dump", "--json", model.string()},
           {"info", (folder / "pipe.bak").string()},
       })
    EXPECT_EQ(RunPipedb(args).status, 0) << args[0];
  EXPECT_EQ(Snapshot(folder.Path()), before);
}

// The library would read "<base>.dbs" whatever the extension given: a
// backup is opened as itself all the same, here beside a damaged model.
TEST(PipedbInspect, BackupIsInspectedAsItself) {
  TempFolder folder;
  std::string whole = ModelFileBuilder().Text(mh::kProjectText1, "backup").AddBlock().Version1();
  WriteFile(folder / "pipe.bak", whole);
  WriteFile(folder / "pipe.dbs", whole.substr(0, whole.size() - 40));
  nlohmann::json info = InfoJson(folder / "pipe.bak");
  EXPECT_EQ(info["project"]["texts"][0], "backup");
  EXPECT_EQ(info["objects"]["PipeGlobals"], 1);
}

TEST(PipedbInspect, ModelNameIsMatchedIgnoringCaseAsTheLibraryDoes) {
  TempFolder folder;
  WriteFile(folder / "PIPE.DBS", ModelFileBuilder().AddBlock().Version1());
  nlohmann::json info = InfoJson(folder / "pipe.dbs");
  EXPECT_EQ(info["recordStore"]["blocks"], 1);
}

TEST(PipedbInspect, InfoShowsTheFileAsStoredNotAsOpened) {
  TempFolder folder;
  ModelFileBuilder stored;
  stored.Word(mh::kSavedChangeCount, 2).Word(mh::kChangeCount, 7).Text(mh::kLastOpenedDate, " 1/ 2/1999");
  stored.AddBlock().AddBlock().AddBlock();
  WriteFile(folder / "old.dbs", stored.Version1());
  nlohmann::json info = InfoJson(folder / "old.dbs");
  EXPECT_EQ(info["changeCounts"]["current"], 7);
  EXPECT_EQ(info["timeStamps"]["lastOpenedDate"], " 1/ 2/1999");
  EXPECT_EQ(info["recordStore"]["blocks"], 3);
}

TEST(PipedbInspect, OpenAnywayTakesAnIncompleteFile) {
  TempFolder folder;
  std::string whole = ModelFileBuilder().AddBlock().Version1();
  WriteFile(folder / "cut.dbs", whole.substr(0, whole.size() - 40));
  RunResult refused = RunPipedb({"info", (folder / "cut.dbs").string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.err, HasSubstr("--open-anyway"));
  nlohmann::json info = InfoJson(folder / "cut.dbs", {"--open-anyway"});
  EXPECT_EQ(info["objects"]["PipeGlobals"], 1);

  RunResult convertRefused = RunPipedb({"convert", (folder / "cut.dbs").string(), (folder / "out.dbs").string()});
  EXPECT_EQ(convertRefused.status, 1);
  EXPECT_THAT(convertRefused.err, HasSubstr("cannot be read completely"));
  EXPECT_FALSE(fs::exists(folder / "out.dbs"));
  EXPECT_EQ(
      RunPipedb({"convert", "--open-anyway", (folder / "cut.dbs").string(), (folder / "out.dbs").string()}).status, 0);
  EXPECT_TRUE(fs::exists(folder / "out.dbs"));
}

TEST(PipedbConvert, OlderLayoutBecomesTheCurrentOneAndTheInputStays) {
  TempFolder folder;
  ModelFileBuilder older;
  older.Text(mh::kProjectText1, "Steam header").Text(mh::kProjectCode1, "S-1").AddBlock();
  WriteFile(folder / "old.dbs", older.Older());
  std::string input = ReadFile(folder / "old.dbs");

  RunResult run = RunPipedb({"convert", (folder / "old.dbs").string(), (folder / "new.dbs").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(folder / "old.dbs"), input);
  nlohmann::json records = RecordsJson(folder / "new.dbs");
  EXPECT_EQ(records["layout"], "version 1");
  EXPECT_EQ(records["modelHeader"]["projectText1"], "Steam header");
  EXPECT_EQ(records["modelHeader"]["projectCode1"], "S-1");
  EXPECT_EQ(records["modelHeader"]["modelName"], "new");
}

TEST(PipedbConvert, CarriesTheKeyedDatabaseAndTheCompanions) {
  TempFolder folder;
  fs::path model = NewModelWithCompanions(folder);
  fs::create_directory(folder / "out");
  auto before = Snapshot(folder.Path());
  RunResult run = RunPipedb({"convert", model.string(), (folder / "out" / "copy.dbs").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::is_regular_file(folder / "out" / "copy.tdb"));
  EXPECT_EQ(ReadFile(folder / "out" / "copy.asd"), "older companion");
  EXPECT_EQ(ReadFile(folder / "out" / "copy.units"), ReadFile(folder / "pipe.units"));
  EXPECT_EQ(ReadFile(folder / "out" / "copy.mod" / "MODEL.FPT"), "MODEL.FPT");
  auto after = Snapshot(folder.Path());
  for (const auto& [name, bytes] : before) EXPECT_EQ(after[name], bytes) << name;
}

TEST(PipedbConvert, RefusesToReplaceUnlessForced) {
  TempFolder folder;
  fs::path in = NewModelWithCompanions(folder);
  fs::path out = folder / "taken.dbs";
  WriteFile(out, "someone's model");
  WriteFile(folder / "taken.tdb", "someone's keyed data");
  RunResult refused = RunPipedb({"convert", in.string(), out.string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(ReadFile(out), "someone's model");

  RunResult forced = RunPipedb({"convert", "--force", in.string(), out.string()});
  ASSERT_EQ(forced.status, 0) << forced.err;
  EXPECT_EQ(RecordsJson(out)["layout"], "version 1");
  EXPECT_NE(ReadFile(folder / "taken.tdb"), "someone's keyed data");
}

TEST(PipedbConvert, UsageAndMissingInput) {
  TempFolder folder;
  fs::path in = NewModelWithCompanions(folder);
  EXPECT_EQ(RunPipedb({"convert", in.string(), (folder / "out.bak").string()}).status, 2);
  RunResult missing = RunPipedb({"convert", (folder / "none.dbs").string(), (folder / "out.dbs").string()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err, HasSubstr("no such model file"));
  EXPECT_FALSE(fs::exists(folder / "out.dbs"));
}

}  // namespace
}  // namespace pipedb::test
