// Opening the bytes of a model file held in memory: the objects the file
// opens to, without its keyed database, its folder or its path; and bytes
// that cannot be read completely asked about as such a file is.
#include <map>
#include <utility>

#include "facade/facade_fixture.h"
#include "modeldb/model_database.h"
#include "store/model_file.h"
#include "store/model_file_layout.h"
#include "store/row_index.h"
#include "store/time_stamps.h"
#include "support/every_kind_model.h"

namespace tarvex::test {
namespace {

namespace mh = model_header;
namespace v1 = version1_layout;

class OpenBytesTest : public FacadeTest {
 protected:
  fs::path Model() const { return folder_ / "every.dbs"; }

  // A model with content of every kind, saved beside its keyed database.
  void SaveEveryKind() {
    CTarvexPipeDb db;
    ASSERT_TRUE(db.NewFile());
    testing::AddContentOfEveryKind(*db.GetAllPipeObjects());
    ASSERT_TRUE(db.SaveFile(Model().c_str(), false));
    db.Exit();
    ResetState();
  }
  std::vector<uint8_t> ModelBytes() const {
    const std::string bytes = testing::ReadFile(Model());
    return {bytes.begin(), bytes.end()};
  }

  // The objects in hand by type and id.
  static std::map<std::pair<int, int32_t>, int> ObjectKeys(CTarvexPipeDb& db) {
    std::map<std::pair<int, int32_t>, int> keys;
    for (auto it = db.GetAllPipeObjects()->Begin(); it != db.GetAllPipeObjects()->End(); ++it)
      ++keys[{(*it)->GetType(), (*it)->GetId()}];
    return keys;
  }
  // What the objects in hand write back, as the bytes of a model file, with
  // the clock's stamps of the open left out.
  static std::vector<uint8_t> WrittenBack(CTarvexPipeDb& db) {
    db.UpdateLoadObjects(static_cast<TarvexPipeDb::TarvexPipeTypes>(0));
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(WriteModelBytes(bytes));
    for (int field : {mh::kLastOpenedDate, mh::kLastStampTime})
      std::fill_n(bytes.begin() + v1::kModelHeader + field, kStampTextSize, 0);
    return bytes;
  }
};

// The file is opened without its keyed database, whose values (the load
// cases' worksheet) would take the place of the records'.
TEST_F(OpenBytesTest, OpensToTheObjectsOfTheFileWithoutItsPathOrFolder) {
  SaveEveryKind();
  fs::remove(folder_ / "every.tdb");
  CTarvexPipeDb fromFile;
  ASSERT_TRUE(fromFile.OpenFile(Model().c_str()));
  const auto fileObjects = ObjectKeys(fromFile);
  const std::vector<uint8_t> fileWritten = WrittenBack(fromFile);
  fromFile.Exit();
  ResetState();

  fs::create_directories(folder_ / "elsewhere");
  fs::current_path(folder_ / "elsewhere");
  CTarvexPipeDb fromBytes;
  fromBytes.SetCallback(&RecordProgress);
  const std::vector<uint8_t> bytes = ModelBytes();
  ASSERT_TRUE(fromBytes.OpenBytes(bytes.data(), bytes.size(), "every"));
  EXPECT_EQ(prompt_.asked, 0);
  EXPECT_EQ(SentProgress().back(), (Progress{TarvexPipeDb::LoadCompleted, 0}));
  EXPECT_EQ(ObjectKeys(fromBytes), fileObjects);
  EXPECT_GT(fileObjects.size(), 20u) << "rows, their data, user tables and settings";
  EXPECT_STREQ(fromBytes.GetModelPath(), "");
  EXPECT_EQ(State().modelBasePath, "");
  EXPECT_EQ(fs::current_path(), fs::canonical(folder_ / "elsewhere"));
  EXPECT_EQ(WrittenBack(fromBytes), fileWritten);
}

// A damaged keyed database beside the file is asked about when the file is
// opened; its bytes open without one and ask nothing.
TEST_F(OpenBytesTest, NoKeyedDatabaseGoesWithTheBytes) {
  SaveEveryKind();
  testing::WriteFile(folder_ / "every.tdb", "junk");
  CTarvexPipeDb db;
  EXPECT_FALSE(db.OpenFile(Model().c_str()));
  EXPECT_EQ(prompt_.asked, 1);

  prompt_ = {};
  const std::vector<uint8_t> bytes = ModelBytes();
  ASSERT_TRUE(db.OpenBytes(bytes.data(), bytes.size(), "every"));
  EXPECT_EQ(prompt_.asked, 0);
  EXPECT_LT(State().modelDatabase, 0);
  EXPECT_EQ(testing::ReadFile(folder_ / "every.tdb"), "junk");
}

TEST_F(OpenBytesTest, BytesThatCannotBeReadCompletelyAreAskedAbout) {
  const fs::path path = WriteModelWithRows("rows.dbs", 3);
  CTarvexPipeDb db;
  ASSERT_TRUE(db.OpenFile(path.c_str()));
  CObjectInventory* inHand = db.GetAllPipeObjects();
  const std::string file = testing::ReadFile(path);
  const std::vector<uint8_t> cut(file.begin(), file.begin() + 500);  // ends inside the ModelHeader

  prompt_.answer = false;
  EXPECT_FALSE(db.OpenBytes(cut.data(), cut.size(), "cut"));
  EXPECT_EQ(prompt_.asked, 1);
  EXPECT_EQ(prompt_.message, kUnreadableFileMessage);
  EXPECT_EQ(db.GetAllPipeObjects(), inHand);
  EXPECT_EQ(RowCount(), 3);
  EXPECT_EQ(RowIndexEntry(2), 2);
  EXPECT_STREQ(db.GetModelPath(), path.c_str());
  EXPECT_EQ(State().modelBasePath, path.parent_path() / "rows");

  prompt_.answer = true;
  ASSERT_TRUE(db.OpenBytes(cut.data(), cut.size(), "cut"));
  EXPECT_EQ(prompt_.asked, 2);
  EXPECT_EQ(RowCount(), 0);
  EXPECT_NE(Globals(db), nullptr);
  EXPECT_STREQ(db.GetModelPath(), "");
}

// Why an open was refused holds for that open alone: no reason of it stays
// behind after an open that reads its bytes, or one whose folder cannot be
// entered.
TEST_F(OpenBytesTest, AnOpenThatReadsItsBytesLeavesNoReasonOfAnEarlierOne) {
  const fs::path path = WriteModelWithRows("rows.dbs", 3);
  const std::string file = testing::ReadFile(path);
  const std::vector<uint8_t> bytes(file.begin(), file.end());
  testing::WriteFile(folder_ / "zeros.dbs", std::string(5354, '\0'));
  CTarvexPipeDb db;
  EXPECT_FALSE(db.OpenFile((folder_ / "zeros.dbs").c_str()));
  EXPECT_STRNE(db.GetOpenProblem(), "");

  ASSERT_TRUE(db.OpenBytes(bytes.data(), bytes.size(), "rows"));
  EXPECT_STREQ(db.GetOpenProblem(), "");

  EXPECT_FALSE(db.OpenFile((folder_ / "zeros.dbs").c_str()));
  EXPECT_FALSE(db.OpenFile((folder_ / "no-such-folder" / "rows.dbs").c_str()));
  EXPECT_STREQ(db.GetOpenProblem(), "");
}

}  // namespace
}  // namespace tarvex::test
