#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "modeldb/database_file.h"
#include "modeldb/orbisto.h"
#include "support/temp_folder.h"

namespace {
using namespace tarvex;
using tarvex::testing::ReadFile;
using tarvex::testing::TempFolder;

int16_t WriteText(int16_t handle, const char* key, std::string text, int32_t length) {
  return ORBISTO_ModelString(handle, kModelWrite, key, text.data(), length);
}
int16_t WriteText(int16_t handle, const char* key, const std::string& text) {
  return WriteText(handle, key, text, static_cast<int32_t>(text.size()));
}
int16_t WriteInteger(int16_t handle, const char* key, int32_t value) {
  return ORBISTO_ModelInteger(handle, kModelWrite, key, &value);
}
int16_t WriteDouble(int16_t handle, const char* key, double value) {
  return ORBISTO_ModelDouble(handle, kModelWrite, key, &value);
}

std::optional<std::string> ReadText(int16_t handle, const char* key) {
  char text[16];
  if (ORBISTO_ModelString(handle, kModelRead, key, text, sizeof text) < 0) return std::nullopt;
  return std::string(text);
}
std::optional<int32_t> ReadInteger(int16_t handle, const char* key) {
  int32_t value = 0;
  if (ORBISTO_ModelInteger(handle, kModelRead, key, &value) < 0) return std::nullopt;
  return value;
}
std::optional<double> ReadDouble(int16_t handle, const char* key) {
  double value = 0;
  if (ORBISTO_ModelDouble(handle, kModelRead, key, &value) < 0) return std::nullopt;
  return value;
}

// SQLite's own view of a stored value: its type, or "absent".
std::string StoredType(const std::filesystem::path& file, const char* key) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT typeof(value) FROM model_data WHERE key = ?1", -1, &statement, nullptr);
  sqlite3_bind_text(statement, 1, key, -1, SQLITE_TRANSIENT);
  std::string type = "absent";
  if (sqlite3_step(statement) == SQLITE_ROW)
    type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return type;
}

class ModelDatabase : public ::testing::Test {
 protected:
  int16_t Open() const { return ORBISTO_Open(folder.Directory().c_str(), "PIPE"); }
  std::filesystem::path File() const { return folder.Path() / "PIPE.tdb"; }

  // A database file that holds "Tubrix.Report.AltStress" = "1".
  void CommitOneSwitch() const {
    const int16_t handle = Open();
    ASSERT_GE(handle, 0);
    ASSERT_EQ(WriteText(handle, "Tubrix.Report.AltStress", "1", 9), kModelOk);
    ASSERT_EQ(ORBISTO_Close(handle), kModelOk);
  }

  TempFolder folder;
};

TEST_F(ModelDatabase, ValuesSurviveReopenWithTheirTypes) {
  const char* kAnsiKey = "Tubrix.Worksheet.Ptl(2).Name\xE9";
  int16_t handle = Open();
  ASSERT_GE(handle, 0);
  EXPECT_EQ(WriteText(handle, "Tubrix.Worksheet.Ptl(1).Name", "L1"), kModelOk);
  EXPECT_EQ(WriteText(handle, kAnsiKey, "Caf\xE9"), kModelOk);
  EXPECT_EQ(WriteInteger(handle, "Tubrix.Loading.History.Function(1).count", 40), kModelOk);
  EXPECT_EQ(WriteDouble(handle, "Tubrix.Worksheet.Ptl(1).Load(0).Temperature", 350.25), kModelOk);
  EXPECT_EQ(ORBISTO_Close(handle), kModelOk);

  EXPECT_EQ(StoredType(File(), "Tubrix.Worksheet.Ptl(1).Name"), "text");
  EXPECT_EQ(StoredType(File(), "Tubrix.Loading.History.Function(1).count"), "integer");
  EXPECT_EQ(StoredType(File(), "Tubrix.Worksheet.Ptl(1).Load(0).Temperature"), "real");

  handle = Open();
  ASSERT_GE(handle, 0);
  EXPECT_EQ(ReadText(handle, "Tubrix.Worksheet.Ptl(1).Name"), "L1");
  EXPECT_EQ(ReadText(handle, kAnsiKey), "Caf\xE9");
  EXPECT_EQ(ReadInteger(handle, "Tubrix.Loading.History.Function(1).count"), 40);
  EXPECT_EQ(ReadDouble(handle, "Tubrix.Worksheet.Ptl(1).Load(0).Temperature"), 350.25);
  EXPECT_EQ(ReadText(handle, "Tubrix.Worksheet.Ptl(2).Name"), std::nullopt);
  EXPECT_EQ(ORBISTO_Close(handle), kModelOk);
}

TEST_F(ModelDatabase, ModelWithoutDatabaseFile) {
  int16_t handle = Open();
  ASSERT_GE(handle, 0);
  EXPECT_EQ(ReadText(handle, "Tubrix.Worksheet.Ptl(1).Name"), std::nullopt);
  EXPECT_EQ(ReadInteger(handle, "Tubrix.Report.AltStress"), std::nullopt);
  EXPECT_EQ(ORBISTO_Close(handle), kModelOk);
  EXPECT_FALSE(std::filesystem::exists(File())) << "reading must not create the file";

  handle = Open();
  EXPECT_EQ(WriteText(handle, "Tubrix.Analysis.ModalAnalysis", "0", 9), kModelOk);
  EXPECT_FALSE(std::filesystem::exists(File())) << "a write reaches the file only at the close";
  EXPECT_EQ(ORBISTO_Close(handle), kModelOk);
  ASSERT_TRUE(std::filesystem::exists(File()));

  handle = Open();
  EXPECT_EQ(ReadInteger(handle, "Tubrix.Analysis.ModalAnalysis"), 0);
  ORBISTO_Close(handle);
}

struct Conversion {
  const char* key;
  int16_t (*write)(int16_t handle, const char* key);
  std::optional<std::string> text;
  std::optional<int32_t> integer;
  std::optional<double> real;
};

const Conversion kConversions[] = {
    {"switch on", [](int16_t h, const char* k) { return WriteText(h, k, "1", 9); }, "1", 1, 1.0},
    {"switch off", [](int16_t h, const char* k) { return WriteText(h, k, "0", 9); }, "0", 0, 0.0},
    {"decimal text", [](int16_t h, const char* k) { return WriteText(h, k, "350.5"); }, "350.5", std::nullopt, 350.5},
    {"word", [](int16_t h, const char* k) { return WriteText(h, k, "Rigid"); }, "Rigid", std::nullopt, std::nullopt},
    {"integer", [](int16_t h, const char* k) { return WriteInteger(h, k, -12); }, "-12", -12, -12.0},
    {"fractional double", [](int16_t h, const char* k) { return WriteDouble(h, k, 2.5); }, "2.5", std::nullopt, 2.5},
    {"whole double", [](int16_t h, const char* k) { return WriteDouble(h, k, 4.0); }, "4", 4, 4.0},
    {"no-value sentinel", [](int16_t h, const char* k) { return WriteDouble(h, k, 2147480000.0); },
     "2147480000", 2147480000, 2147480000.0},
    {"double beyond 32 bits", [](int16_t h, const char* k) { return WriteDouble(h, k, 4294967296.0); },
     "4294967296", std::nullopt, 4294967296.0},
};

void ExpectReadings(int16_t handle) {
  for (const Conversion& c : kConversions) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ReadText(handle, c.key), c.text);
    EXPECT_EQ(ReadInteger(handle, c.key), c.integer);
    EXPECT_EQ(ReadDouble(handle, c.key), c.real);
  }
}

TEST_F(ModelDatabase, ValuesReadAsEveryTypeBeforeAndAfterTheFile) {
  int16_t handle = Open();
  for (const Conversion& c : kConversions) ASSERT_EQ(c.write(handle, c.key), kModelOk) << c.key;
  {
    SCOPED_TRACE("in memory");
    ExpectReadings(handle);
  }
  ASSERT_EQ(ORBISTO_Close(handle), kModelOk);
  handle = Open();
  {
    SCOPED_TRACE("through the file");
    ExpectReadings(handle);
  }
  ORBISTO_Close(handle);
}

TEST_F(ModelDatabase, FailedNumberReadLeavesTheNumberAlone) {
  const int16_t handle = Open();
  WriteText(handle, "Tubrix.Report.AltStress", "yes");
  int32_t integer = 0;
  double real = 7.5;
  EXPECT_LT(ORBISTO_ModelInteger(handle, kModelRead, "Tubrix.Report.AltStress", &integer), 0);
  EXPECT_LT(ORBISTO_ModelDouble(handle, kModelRead, "Tubrix.Report.AltStress", &real), 0);
  EXPECT_LT(ORBISTO_ModelDouble(handle, kModelRead, "absent", &real), 0);
  EXPECT_EQ(integer, 0);
  EXPECT_EQ(real, 7.5);
  ORBISTO_Close(handle);
}

TEST_F(ModelDatabase, NaNSurvivesTheFile) {
  int16_t handle = Open();
  WriteDouble(handle, "value", std::nan(""));
  ASSERT_EQ(ORBISTO_Close(handle), kModelOk);
  handle = Open();
  const auto value = ReadDouble(handle, "value");
  ASSERT_TRUE(value.has_value());
  EXPECT_TRUE(std::isnan(*value));
  ORBISTO_Close(handle);
}

TEST_F(ModelDatabase, HandlesThatAreNotOpenFailWithoutEffect) {
  CommitOneSwitch();
  const int16_t closed = Open();
  ORBISTO_Close(closed);
  const int16_t open = Open();
  ASSERT_GE(open, 0);
  ASSERT_NE(open, closed) << "a closed handle must not name the next database";

  for (const int16_t handle : {int16_t{-1}, int16_t{-32768}, closed, int16_t(open + 1000)}) {
    SCOPED_TRACE(handle);
    char text[16] = "untouched";
    int32_t integer = 77;
    double real = 7.5;
    EXPECT_EQ(ORBISTO_ModelString(handle, kModelRead, "Tubrix.Report.AltStress", text, 16), kModelBadHandle);
    EXPECT_EQ(ORBISTO_ModelInteger(handle, kModelRead, "Tubrix.Report.AltStress", &integer), kModelBadHandle);
    EXPECT_EQ(ORBISTO_ModelDouble(handle, kModelRead, "Tubrix.Report.AltStress", &real), kModelBadHandle);
    EXPECT_STREQ(text, "untouched");
    EXPECT_EQ(integer, 77);
    EXPECT_EQ(real, 7.5);
    EXPECT_EQ(ORBISTO_ModelString(handle, kModelWrite, "Tubrix.Report.AltStress", text, 9), kModelBadHandle);
    EXPECT_EQ(ORBISTO_ModelInteger(handle, kModelWrite, "written", &integer), kModelBadHandle);
    EXPECT_EQ(ORBISTO_ModelDouble(handle, kModelWrite, "written", &real), kModelBadHandle);
    EXPECT_EQ(ORBISTO_ModelUtility(handle, kModelRemoveKey, "Tubrix.Report.AltStress"), kModelBadHandle);
    EXPECT_EQ(ORBISTO_Pack(handle), kModelBadHandle);
    EXPECT_EQ(ORBISTO_Close(handle), kModelBadHandle);
  }
  // The open database saw none of it.
  EXPECT_EQ(ReadText(open, "Tubrix.Report.AltStress"), "1");
  EXPECT_EQ(ReadText(open, "written"), std::nullopt);
  EXPECT_EQ(ORBISTO_Close(open), kModelOk);
  EXPECT_EQ(StoredType(File(), "written"), "absent");
}

TEST_F(ModelDatabase, BadArgumentsFail) {
  const int16_t handle = Open();
  char text[16] = "x";
  int32_t integer = 1;
  EXPECT_EQ(ORBISTO_ModelString(handle, 2, "key", text, 16), kModelBadArgument);
  EXPECT_EQ(ORBISTO_ModelString(handle, kModelWrite, nullptr, text, 16), kModelBadArgument);
  EXPECT_EQ(ORBISTO_ModelString(handle, kModelWrite, "key", nullptr, 16), kModelBadArgument);
  EXPECT_EQ(ORBISTO_ModelString(handle, kModelWrite, "key", text, -1), kModelBadArgument);
  EXPECT_EQ(ORBISTO_ModelInteger(handle, kModelRead, "key", nullptr), kModelBadArgument);
  EXPECT_EQ(ORBISTO_ModelInteger(handle, -1, "key", &integer), kModelBadArgument);
  EXPECT_EQ(ORBISTO_ModelUtility(handle, 2, "key"), kModelBadArgument);
  EXPECT_EQ(ORBISTO_Close(handle), kModelOk);
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(ModelDatabase, OpenNeedsABaseName) {
  const std::string directory = folder.Directory();
  EXPECT_EQ(ORBISTO_Open(directory.c_str(), ""), kNoModelDatabase);
  EXPECT_EQ(ORBISTO_Open(directory.c_str(), nullptr), kNoModelDatabase);
  EXPECT_EQ(ORBISTO_Open(nullptr, "PIPE"), kNoModelDatabase);
  EXPECT_EQ(ORBISTO_Open(directory.c_str(), "../PIPE"), kNoModelDatabase);
  // A folder given without its final separator names the same file.
  const int16_t handle = ORBISTO_Open(folder.Path().c_str(), "PIPE");
  ASSERT_GE(handle, 0);
  WriteInteger(handle, "count", 3);
  ORBISTO_Close(handle);
  EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(ModelDatabase, StringReadsStopAtTheLengthAndEndWithNul) {
  int16_t handle = Open();
  WriteText(handle, "long", "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  WriteText(handle, "bounded", "Tubrix", 3);
  WriteText(handle, "empty", "Tubrix", 0);
  WriteText(handle, "stops at the NUL", std::string("AB\0CD", 5), 5);

  char text[32];
  std::memset(text, '#', sizeof text);
  ASSERT_EQ(ORBISTO_ModelString(handle, kModelRead, "long", text, 16), kModelOk);
  EXPECT_STREQ(text, "ABCDEFGHIJKLMNO");
  EXPECT_EQ(text[16], '#') << "wrote past the length";
  ASSERT_EQ(ORBISTO_ModelString(handle, kModelRead, "long", text, 1), kModelOk);
  EXPECT_STREQ(text, "");
  text[0] = '#';
  EXPECT_EQ(ORBISTO_ModelString(handle, kModelRead, "long", text, 0), kModelBadArgument);
  EXPECT_EQ(text[0], '#');

  EXPECT_EQ(ReadText(handle, "bounded"), "Tub");
  EXPECT_EQ(ReadText(handle, "empty"), "");
  EXPECT_EQ(ReadText(handle, "stops at the NUL"), "AB");
  ORBISTO_Close(handle);
}

TEST_F(ModelDatabase, RemovedKeysStayRemoved) {
  int16_t handle = Open();
  WriteText(handle, "Tubrix.Worksheet.Ptl(1).Name", "L1");
  WriteText(handle, "Tubrix.Worksheet.Ptl(2).Name", "L2");
  ORBISTO_Close(handle);

  handle = Open();
  EXPECT_EQ(ORBISTO_ModelUtility(handle, kModelRemoveKey, "Tubrix.Worksheet.Ptl(1).Name"), kModelOk);
  EXPECT_EQ(ORBISTO_ModelUtility(handle, kModelRemoveKey, "Tubrix.Worksheet.Ptl(1).Name"), kModelAbsent);
  EXPECT_EQ(ReadText(handle, "Tubrix.Worksheet.Ptl(1).Name"), std::nullopt);
  EXPECT_EQ(ORBISTO_Close(handle), kModelOk);

  EXPECT_EQ(StoredType(File(), "Tubrix.Worksheet.Ptl(1).Name"), "absent");
  handle = Open();
  EXPECT_EQ(ReadText(handle, "Tubrix.Worksheet.Ptl(2).Name"), "L2");
  ORBISTO_Close(handle);
}

TEST_F(ModelDatabase, OneCommitPerCloseAndReadsFromMemory) {
  const DatabaseFileActivity& activity = ModelDatabaseFileActivity();
  const auto KeyOf = [](int n) { return "Tubrix.Worksheet.Ptl(" + std::to_string(n) + ").Load(0).Temperature"; };

  uint64_t commits = activity.commits;
  int16_t handle = Open();
  for (int n = 1; n <= 2000; ++n) WriteDouble(handle, KeyOf(n).c_str(), n * 0.5);
  EXPECT_EQ(activity.commits, commits) << "nothing is committed before the close";
  ASSERT_EQ(ORBISTO_Close(handle), kModelOk);
  EXPECT_EQ(activity.commits, commits + 1);

  handle = Open();
  const uint64_t statements = activity.statements;
  for (int n = 1; n <= 2000; ++n) ASSERT_EQ(ReadDouble(handle, KeyOf(n).c_str()), n * 0.5);
  EXPECT_EQ(activity.statements, statements) << "a read went to the file";

  // Writing back what is there already changes nothing on disk.
  const std::string bytes = ReadFile(File());
  commits = activity.commits;
  for (int n = 1; n <= 2000; ++n) WriteDouble(handle, KeyOf(n).c_str(), n * 0.5);
  EXPECT_EQ(ORBISTO_Close(handle), kModelOk);
  EXPECT_EQ(activity.commits, commits);
  EXPECT_EQ(ReadFile(File()), bytes);
}

// Forks a child that opens the database, writes many keys and ends without
// closing it; returns the child's exit status (0 when every write worked).
int WriteAndDieWithoutClose(const std::string& directory) {
  const pid_t child = fork();
  if (child == 0) {
    const int16_t handle = ORBISTO_Open(directory.c_str(), "PIPE");
    bool written = handle >= 0 && WriteText(handle, "Tubrix.Report.AltStress", "0", 9) == kModelOk;
    for (int n = 0; n < 5000; ++n)
      written = written && WriteDouble(handle, ("key" + std::to_string(n)).c_str(), n) == kModelOk;
    _exit(written ? 0 : 1);
  }
  int status = -1;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ModelDatabase, ProcessEndingBeforeTheCloseLeavesTheFileAsItWas) {
  CommitOneSwitch();
  const std::string before = ReadFile(File());
  ASSERT_EQ(WriteAndDieWithoutClose(folder.Directory()), 0);
  EXPECT_EQ(ReadFile(File()), before);
  const int16_t handle = Open();
  EXPECT_EQ(ReadInteger(handle, "Tubrix.Report.AltStress"), 1);
  EXPECT_EQ(ReadDouble(handle, "key1"), std::nullopt);
  ORBISTO_Close(handle);
}

TEST_F(ModelDatabase, ProcessEndingBeforeTheCloseCreatesNoFile) {
  ASSERT_EQ(WriteAndDieWithoutClose(folder.Directory()), 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(ModelDatabase, UnreadableFileIsRefusedAndLeftAlone) {
  const std::string garbage(4096, 'x');
  std::ofstream(File(), std::ios::binary) << garbage;
  EXPECT_EQ(Open(), kNoModelDatabase);
  EXPECT_EQ(ReadFile(File()), garbage);
}

TEST_F(ModelDatabase, CloseThatCannotCommitReportsItAndLeavesTheFile) {
  CommitOneSwitch();
  const int16_t handle = Open();
  WriteText(handle, "Tubrix.Report.AltStress", "0", 9);

  // Another writer holds the file for the whole of the close.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(File().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(ORBISTO_Close(handle), kModelWriteFailed);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  const int16_t reopened = Open();
  EXPECT_EQ(ReadInteger(reopened, "Tubrix.Report.AltStress"), 1);
  ORBISTO_Close(reopened);
}

TEST_F(ModelDatabase, VersionMovesWithEveryChangeAndOnlyThen) {
  const int16_t first = Open();
  const uint64_t opened = ModelDatabaseVersion(first);
  EXPECT_NE(opened, 0u);
  EXPECT_EQ(ReadText(first, "absent"), std::nullopt);
  WriteText(first, "bad", "x", -1);  // refused: changes nothing
  EXPECT_EQ(ModelDatabaseVersion(first), opened) << "reads and refused writes change nothing";

  WriteDouble(first, "Tubrix.Worksheet.Ptl(1).Load(0).Temperature", 20);
  const uint64_t written = ModelDatabaseVersion(first);
  EXPECT_NE(written, opened);
  WriteDouble(first, "Tubrix.Worksheet.Ptl(1).Load(0).Temperature", 20);
  EXPECT_EQ(ModelDatabaseVersion(first), written) << "the same value again changes nothing";
  ORBISTO_ModelUtility(first, kModelRemoveKey, "Tubrix.Worksheet.Ptl(1).Load(0).Temperature");
  const uint64_t removed = ModelDatabaseVersion(first);
  EXPECT_NE(removed, written);

  const int16_t second = Open();
  EXPECT_NE(ModelDatabaseVersion(second), removed) << "no two opens share a version";
  EXPECT_NE(ModelDatabaseVersion(second), opened);
  ORBISTO_Close(first);
  ORBISTO_Close(second);
  EXPECT_EQ(ModelDatabaseVersion(first), 0u);
  EXPECT_EQ(ModelDatabaseVersion(kNoModelDatabase), 0u);
}

int64_t FreePages(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA freelist_count", -1, &statement, nullptr);
  const int64_t pages = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return pages;
}

TEST_F(ModelDatabase, PackFreesThePagesOfRemovedKeys) {
  const auto KeyOf = [](int n) { return "Tubrix.Loading.History.Function(" + std::to_string(n) + ").Name"; };
  const auto WriteAll = [&] {
    const int16_t handle = Open();
    for (int n = 1; n <= 500; ++n) WriteText(handle, KeyOf(n).c_str(), std::string(200, 'a'));
    ORBISTO_Close(handle);
  };
  const auto RemoveAll = [&](bool pack) {
    const int16_t handle = Open();
    for (int n = 1; n <= 500; ++n) ORBISTO_ModelUtility(handle, kModelRemoveKey, KeyOf(n).c_str());
    if (pack) ORBISTO_Pack(handle);
    ORBISTO_Close(handle);
  };

  WriteAll();
  RemoveAll(false);
  EXPECT_GT(FreePages(File()), 0);
  WriteAll();
  const auto full = std::filesystem::file_size(File());
  RemoveAll(true);
  EXPECT_EQ(FreePages(File()), 0);
  EXPECT_LT(std::filesystem::file_size(File()), full);
}

}  // namespace
