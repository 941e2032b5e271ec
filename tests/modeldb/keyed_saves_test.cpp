// The keyed data of two saves in one database file: what a save keeps as
// the previous save beside the new one, whatever the file held (nothing, a
// file of format 1 with or without a save number, the pair a killed save
// left), and which save's keyed data an open takes for its model file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "modeldb/database_file.h"
#include "modeldb/model_database.h"
#include "store/header_layout.h"
#include "store/model_state.h"
#include "store/store_counters.h"
#include "support/case_names.h"
#include "support/temp_folder.h"

namespace {
using namespace tarvex;
using tarvex::testing::TempFolder;

// One save as a test writes it: its number (none: a file from before saves
// kept theirs) and one marker value.
struct Save {
  std::optional<int32_t> number;
  std::string mark;
};

// A database file as an earlier build, or a save killed after its commit,
// left it: format 1 holds the newest save alone.
void WriteDatabase(const std::filesystem::path& file, int format, const Save& newest,
                   const std::optional<Save>& previous) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  std::string sql = "CREATE TABLE model_data (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;";
  const auto insert = [&](const char* table, const Save& save) {
    sql += std::string("INSERT INTO ") + table + " VALUES ('mark', '" + save.mark + "');";
    if (save.number)
      sql += std::string("INSERT INTO ") + table + " VALUES ('" + kSaveNumberKey + "', " +
             std::to_string(*save.number) + ");";
  };
  insert("model_data", newest);
  if (format == 2) {
    sql += "CREATE TABLE previous_save (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;";
    if (previous) insert("previous_save", *previous);
  }
  sql += "PRAGMA user_version = " + std::to_string(format) + ";";
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

std::string Mark(const ModelValues& values) {
  const auto found = values.find("mark");
  return found == values.end() ? "" : ValueAsText(found->second);
}

struct CommitCase {
  const char* what;
  int format;  // 0: no database file
  Save newest;
  std::optional<Save> previous;
  std::optional<int32_t> modelFileNumber;
  std::optional<Save> keptAsPrevious;
};

void PrintTo(const CommitCase& c, std::ostream* os) { *os << c.what; }

const CommitCase kCommitCases[] = {
    {"no database and no model file", 0, {}, {}, std::nullopt, std::nullopt},
    {"no database beside a model file", 0, {}, {}, 5, Save{5, ""}},
    {"the newest save is the model file's", 2, {5, "a"}, Save{4, "z"}, 5, Save{5, "a"}},
    {"a save committed and killed before its rename", 2, {6, "b"}, Save{5, "a"}, 5, Save{5, "a"}},
    {"format 1 without a save number", 1, {std::nullopt, "a"}, {}, 5, Save{5, "a"}},
    {"format 1 of the model file's save", 1, {5, "a"}, {}, 5, Save{5, "a"}},
    {"neither save is the model file's", 2, {8, "b"}, Save{7, "c"}, 5, Save{8, "b"}},
    {"the model file is gone", 2, {5, "a"}, Save{4, "z"}, std::nullopt, std::nullopt},
};

// The database beside the model "PIPE" of a fresh folder.
class KeyedDataFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    State().modelBasePath = (folder_.Path() / "PIPE").string();
  }
  std::filesystem::path File() const { return folder_.Path() / "PIPE.tdb"; }
  TempFolder folder_;
};

class KeyedSaveCommit : public KeyedDataFile, public ::testing::WithParamInterface<CommitCase> {};

// The new save is the newest, whole; the previous save is the model file's.
TEST_P(KeyedSaveCommit, KeepsTheKeyedDataOfTheModelFileOnDiskBesideTheNewSave) {
  const CommitCase& c = GetParam();
  if (c.format != 0) WriteDatabase(File(), c.format, c.newest, c.previous);
  State().keyedData = {{"mark", std::string("new")}};
  std::string problem;
  ASSERT_TRUE(CommitKeyedData(9, c.modelFileNumber, {0640, geteuid(), getegid()}, problem)) << problem;

  const std::optional<StoredSaves> saves = LoadDatabaseSaves(File());
  ASSERT_TRUE(saves);
  EXPECT_EQ(saves->newest.number, 9);
  EXPECT_EQ(saves->newest.values.size(), 1u) << "the new save holds the model's keyed data and nothing else";
  EXPECT_EQ(Mark(saves->newest.values), "new");
  ASSERT_EQ(saves->previous.has_value(), c.keptAsPrevious.has_value());
  if (c.keptAsPrevious) {
    EXPECT_EQ(saves->previous->number, c.keptAsPrevious->number);
    EXPECT_EQ(Mark(saves->previous->values), c.keptAsPrevious->mark);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyedSaveCommit, ::testing::ValuesIn(kCommitCases), tarvex::testing::ReadableCaseName());

struct OpenCase {
  const char* what;
  int format;
  Save newest;
  std::optional<Save> previous;
  int16_t modelFileNumber;
  std::string taken;
  const char* question;  // a part of it; empty: none asked
};

void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.what; }

const OpenCase kOpenCases[] = {
    {"the newest save", 2, {5, "a"}, Save{4, "z"}, 5, "a", ""},
    {"the previous save, after a kill before the rename", 2, {6, "b"}, Save{5, "a"}, 5, "a", ""},
    {"format 1 without a number", 1, {std::nullopt, "a"}, {}, 5, "a", ""},
    {"another save's", 2, {8, "b"}, Save{7, "c"}, 5, "b", "belongs to another save of the model (save 8, the model file's is 5)"},
};

using KeyedDataAtOpen = KeyedDataFile;
class KeyedOpenCases : public KeyedDataFile, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(KeyedOpenCases, TakeTheKeyedDataOfTheModelFilesSave) {
  const OpenCase& c = GetParam();
  WriteDatabase(File(), c.format, c.newest, c.previous);
  SetModelHeaderWord(model_header::kSavedChangeCount, c.modelFileNumber);
  const KeyedDataChoice choice = ChooseKeyedData(ReadKeyedDataBeside());
  EXPECT_EQ(Mark(choice.values), c.taken);
  if (*c.question == '\0') {
    EXPECT_EQ(choice.question, "");
  } else {
    EXPECT_NE(choice.question.find(c.question), std::string::npos) << choice.question;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyedOpenCases, ::testing::ValuesIn(kOpenCases), tarvex::testing::ReadableCaseName());

TEST_F(KeyedDataAtOpen, AFileThatIsNoDatabaseIsAskedAboutAndYesTakesNothing) {
  tarvex::testing::WriteFile(File(), "not a database at all, but long enough to be looked at by SQLite's reader");
  const KeyedDataChoice choice = ChooseKeyedData(ReadKeyedDataBeside());
  EXPECT_NE(choice.question.find("cannot be read"), std::string::npos) << choice.question;
  EXPECT_TRUE(choice.values.empty());
}

TEST_F(KeyedDataAtOpen, NoDatabaseFileIsNoQuestion) {
  const KeyedDataChoice choice = ChooseKeyedData(ReadKeyedDataBeside());
  EXPECT_EQ(choice.question, "");
  EXPECT_TRUE(choice.values.empty());
}

}  // namespace
