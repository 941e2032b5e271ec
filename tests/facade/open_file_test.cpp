// Opening a model file: which file is read, the progress codes, the current
// directory, and a read that fails.
#include "facade/facade_fixture.h"
#include "store/header_layout.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "store/store_counters.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
using OpenFileTest = FacadeTest;
namespace mh = model_header;

TEST_F(OpenFileTest, SendsRowLoadedForEachPositionThenRowsAndLoadCompleted) {
  const fs::path path = WriteModelWithRows("three.dbs", 3);
  CTarvexPipeDb db;
  db.SetCallback(&RecordProgress);
  ASSERT_TRUE(db.OpenFile(path.c_str()));
  EXPECT_EQ(SentProgress(),
            (std::vector<Progress>{{RowLoaded, 1}, {RowLoaded, 2}, {RowLoaded, 3}, {RowsCompleted, 0}, {LoadCompleted, 0}}));
  EXPECT_STREQ(db.GetModelPath(), path.c_str());
  EXPECT_EQ(prompt_.asked, 0);
}

TEST_F(OpenFileTest, WithoutACallbackSendsNothing) {
  const fs::path path = WriteModelWithRows("rows.dbs", 2);
  CTarvexPipeDb db;
  db.SetCallback(&RecordProgress);
  db.SetCallback(nullptr);
  ASSERT_TRUE(db.OpenFile(path.c_str()));
  EXPECT_TRUE(SentProgress().empty());
}

TEST_F(OpenFileTest, ABackupPathReadsTheModelFileOfTheSameBaseName) {
  MakeStore(16);
  RecordView(ModelHeader()).SetText(mh::kProjectText1, 40, "from the model file");
  WriteModel(folder_ / "plant.dbs");
  MakeStore(16);
  RecordView(ModelHeader()).SetText(mh::kProjectText1, 40, "from the backup");
  WriteModel(folder_ / "other.dbs");
  fs::rename(folder_ / "other.dbs", folder_ / "plant.bak");

  CTarvexPipeDb db;
  const fs::path backup = folder_ / "plant.bak";
  ASSERT_TRUE(db.OpenFile(backup.c_str()));
  EXPECT_STREQ(Project(db)->GetText1(), "from the model file");
  EXPECT_STREQ(db.GetModelPath(), backup.c_str());
  EXPECT_EQ(State().modelBasePath, (folder_ / "plant").string());
}

TEST_F(OpenFileTest, MakesTheModelFolderTheCurrentDirectory) {
  fs::create_directories(folder_ / "models");
  const fs::path path = WriteModelWithRows("models/pump.dbs", 1);
  CTarvexPipeDb db;
  ASSERT_TRUE(db.OpenFile(path.c_str()));
  EXPECT_EQ(fs::current_path(), fs::canonical(folder_ / "models"));
}

TEST_F(OpenFileTest, ARelativePathIsFoundFromTheCurrentDirectory) {
  fs::create_directories(folder_ / "models");
  WriteModelWithRows("models/pump.dbs", 1);
  fs::current_path(folder_.Path());
  CTarvexPipeDb db;
  ASSERT_TRUE(db.OpenFile("models/pump.dbs"));
  EXPECT_EQ(fs::current_path(), fs::canonical(folder_ / "models"));
  // The base path stays right after the change of directory.
  EXPECT_EQ(fs::path(State().modelBasePath), fs::canonical(folder_ / "models") / "pump");
}

TEST_F(OpenFileTest, ADeclinedReadLeavesTheModelInHandAsItWas) {
  const fs::path path = WriteModelWithRows("kept.dbs", 3);
  CTarvexPipeDb db;
  ASSERT_TRUE(db.OpenFile(path.c_str()));
  CObjectInventory* inventory = db.GetAllPipeObjects();
  const std::vector<uint8_t> row2 = RecordBytes(2);
  const std::string basePath = State().modelBasePath;
  const fs::path folder = fs::current_path();

  fs::create_directories(folder_ / "elsewhere");
  const fs::path missing = folder_ / "elsewhere" / "missing.dbs";
  prompt_.answer = false;
  EXPECT_FALSE(db.OpenFile(missing.c_str()));
  EXPECT_EQ(prompt_.asked, 1);
  EXPECT_EQ(prompt_.caption, "Tubrix");
  EXPECT_EQ(prompt_.message,
            "Some of the data in the DBS file was not readable.  Would you like to attempt to open the file anyway?");
  EXPECT_EQ(db.GetAllPipeObjects(), inventory);
  EXPECT_NE(Globals(db), nullptr);
  EXPECT_EQ(RowCount(), 3);
  EXPECT_EQ(RowIndexEntry(2), 2);
  EXPECT_EQ(RecordBytes(2), row2);
  EXPECT_EQ(State().modelBasePath, basePath);
  EXPECT_STREQ(db.GetModelPath(), path.c_str());
  EXPECT_EQ(fs::current_path(), folder);
}

TEST_F(OpenFileTest, AFileOpenedAnywayStartsWithAnEmptyRowIndex) {
  const fs::path path = WriteModelWithRows("rows.dbs", 3);
  CTarvexPipeDb db;
  ASSERT_TRUE(db.OpenFile(path.c_str()));
  // A file that ends inside its ModelHeader: nothing of the row index is read.
  const fs::path cut = folder_ / "cut.dbs";
  const std::string bytes = testing::ReadFile(path);
  testing::WriteFile(cut, bytes.substr(0, 500));

  prompt_.answer = true;
  db.SetCallback(&RecordProgress);
  ASSERT_TRUE(db.OpenFile(cut.c_str()));
  EXPECT_EQ(prompt_.asked, 1);
  EXPECT_EQ(RowCount(), 0);
  EXPECT_EQ(RowIndexEntry(1), 0);
  EXPECT_EQ(SentProgress(), (std::vector<Progress>{{RowsCompleted, 0}, {LoadCompleted, 0}}));
  EXPECT_NE(Globals(db), nullptr);
}

TEST_F(OpenFileTest, AFolderThatCannotBeEnteredOpensNothing) {
  WriteModelWithRows("same.dbs", 1);
  fs::current_path(folder_.Path());
  CTarvexPipeDb db;
  // A file of that name in the current folder must not be taken for it.
  EXPECT_FALSE(db.OpenFile((folder_ / "no-such-folder" / "same.dbs").c_str()));
  EXPECT_EQ(db.GetAllPipeObjects(), nullptr);
  EXPECT_EQ(fs::current_path(), fs::canonical(folder_.Path()));
}

TEST_F(OpenFileTest, APathOfAnyLengthIsOpened) {
  const fs::path folder = LongFolder();
  const fs::path written = WriteModelWithRows("three.dbs", 3);
  const fs::path path = folder / "three.dbs";
  fs::rename(written, path);
  ASSERT_GT(path.string().size(), 259u);
  CTarvexPipeDb db;
  ASSERT_TRUE(db.OpenFile(path.c_str()));
  EXPECT_EQ(prompt_.asked, 0);
  EXPECT_EQ(RowCount(), 3);
  EXPECT_STREQ(db.GetModelPath(), path.c_str());
  EXPECT_EQ(State().modelBasePath, (folder / "three").string());
}

}  // namespace
}  // namespace tarvex::test
