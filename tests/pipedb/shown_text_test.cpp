// What the inspecting commands show a person: info without blank lines and
// without times that belong to no date, the keyed database and its entries,
// records --type with only the records, --open-anyway in the tool's words.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "library_model.h"
#include "model_file_builder.h"
#include "modeldb/database_file.h"
#include "run_pipedb.h"
#include "support/temp_folder.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
namespace mh = tarvex::model_header;
using ::testing::HasSubstr;
using ::testing::Not;
using tarvex::testing::TempFolder;
using tarvex::testing::WriteFile;

// Project texts 1 and 3 only; a last-opened time without its date; a last
// change with both.
ModelFileBuilder StampedModel() {
  ModelFileBuilder model;
  model.Text(mh::kModelName, "PIPE").Text(mh::kProjectText1, "Cooling water").Text(mh::kProjectText3, "Line 3");
  model.Text(mh::kProjectText2, "      ").Text(mh::kProjectCode2, "C-7");
  model.Text(mh::kLastStampTime, "10:11:12.00");
  model.Text(mh::kLastChangeDate, " 3/ 7/2008").Text(mh::kLastChangeTime, "09:08:07.00");
  model.AddBlock();
  return model;
}

TEST(PipedbInfoText, ShowsOnlyTheTextsAndMomentsThatAreThere) {
  TempFolder folder;
  WriteFile(folder / "pipe.dbs", StampedModel().Version1());
  RunResult run = RunPipedb({"info", (folder / "pipe.dbs").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const char* shown[] = {
      "project         \"Cooling water\"\n                \"Line 3\"\nproject codes   \"C-7\"\npiping code",
      "last opened     none\n",
      "last change     \" 3/ 7/2008\" \"09:08:07.00\"\n",
      "editing time    none\n",
      "keyed database  none\n",
  };
  for (const char* part : shown) EXPECT_THAT(run.out, HasSubstr(part));
  EXPECT_THAT(run.out, Not(HasSubstr("10:11:12")));
  EXPECT_THAT(run.out, Not(HasSubstr("\"\"")));
  // JSON keeps every field as stored.
  nlohmann::json info = JsonOf({"info", "--json", (folder / "pipe.dbs").string()});
  EXPECT_EQ(info["project"]["texts"][1], "      ");
  EXPECT_EQ(info["timeStamps"]["lastStampTime"], "10:11:12.00");
  EXPECT_TRUE(info["keyedDatabase"].is_null());
}

class PipedbInfoKeyedDatabase : public LibraryModelTest {};

TEST_F(PipedbInfoKeyedDatabase, NamesTheDatabaseAndCountsItsEntries) {
  auto* row = Create<CPipeRow>(TarvexPipeDb::PipeRow, 1);
  row->SetLabel("A1");
  row->SetKind("From");
  fs::path model = Save();
  fs::path database = folder / "model.tdb";
  ASSERT_TRUE(fs::exists(database));
  std::optional<tarvex::ModelValues> values = tarvex::LoadDatabaseFile(database);
  ASSERT_TRUE(values && !values->empty());

  nlohmann::json info = JsonOf({"info", "--json", model.string()});
  EXPECT_EQ(info["keyedDatabase"]["file"], database.string());
  EXPECT_EQ(info["keyedDatabase"]["entries"], values->size());
  RunResult run = RunPipedb({"info", model.string()});
  EXPECT_THAT(run.out, HasSubstr("keyed database  model.tdb, " + std::to_string(values->size()) + " entries\n"));

  // A file of that name that is no database is named, with no count.
  WriteFile(database, "not a database");
  RunResult damaged = RunPipedb({"info", "--open-anyway", model.string()});
  EXPECT_EQ(damaged.status, 0) << damaged.err;
  EXPECT_THAT(damaged.out, HasSubstr("keyed database  model.tdb, unreadable\n"));
}

TEST(PipedbRecordsText, TypeShowsTheMatchingRecordsOnly) {
  TempFolder folder;
  ModelFileBuilder model = StampedModel();
  model.Put(1, 43);
  WriteFile(folder / "pipe.dbs", model.Version1());
  RunResult all = RunPipedb({"records", (folder / "pipe.dbs").string()});
  ASSERT_EQ(all.status, 0) << all.err;
  EXPECT_THAT(all.out, HasSubstr("ModelHeader\n"));
  RunResult some = RunPipedb({"records", "--type", "43", (folder / "pipe.dbs").string()});
  ASSERT_EQ(some.status, 0) << some.err;
  EXPECT_THAT(some.out, HasSubstr("record 1  type 43"));
  for (const char* header : {"ModelHeader", "RowIndexHeader", "RowIndexTable", "Cooling water", "record 2 "})
    EXPECT_THAT(some.out, Not(HasSubstr(header))) << header;
  nlohmann::json json = JsonOf({"records", "--json", "--type", "43", (folder / "pipe.dbs").string()});
  EXPECT_FALSE(json.contains("modelHeader"));
  EXPECT_EQ(json["records"].size(), 1u);
}

TEST(PipedbOpenAnyway, SaysWhatItDidInItsOwnWords) {
  TempFolder folder;
  std::string whole = ModelFileBuilder().AddBlock().Version1();
  WriteFile(folder / "cut.dbs", whole.substr(0, whole.size() - 40));
  for (const char* command : {"info", "dump"}) {
    RunResult run = RunPipedb({command, "--open-anyway", (folder / "cut.dbs").string()});
    EXPECT_EQ(run.status, 0) << command << run.err;
    EXPECT_THAT(run.err, HasSubstr("pipedb: the model file cannot be read completely; going on with what could be read"))
        << command;
    // The library's dialog question is not for the terminal.
    EXPECT_THAT(run.err, Not(HasSubstr("?"))) << command;
  }
}

}  // namespace
}  // namespace pipedb::test
