// Re-reading a model file after an analysis: the progress codes and the
// file that is read.
#include "facade/facade_fixture.h"
#include "store/row_index.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
using UpdateAnalysisTest = FacadeTest;

TEST_F(UpdateAnalysisTest, SendsRowUpdatedForEachPositionThenLoadCompleted) {
  const fs::path path = WriteModelWithRows("analysed.dbs", 3);
  CTarvexPipeDb db;
  ASSERT_TRUE(db.NewFile());
  CObjectInventory* inventory = db.GetAllPipeObjects();
  db.SetCallback(&RecordProgress);
  // The extension plays no part: the ".dbs" file of the base name is read.
  const fs::path given = folder_ / "analysed.out";
  EXPECT_TRUE(db.UpdateAnalysisData(given.c_str()));
  EXPECT_EQ(SentProgress(),
            (std::vector<Progress>{{RowUpdated, 1}, {RowUpdated, 2}, {RowUpdated, 3}, {LoadCompleted, 0}}));
  EXPECT_EQ(RowCount(), 3);
  EXPECT_EQ(db.GetAllPipeObjects(), inventory);  // the objects in hand stay
}

TEST_F(UpdateAnalysisTest, AFileThatCannotBeReadSendsOnlyLoadCompleted) {
  CTarvexPipeDb db;
  ASSERT_TRUE(db.NewFile());
  db.SetCallback(&RecordProgress);
  EXPECT_FALSE(db.UpdateAnalysisData((folder_ / "absent.dbs").c_str()));
  EXPECT_EQ(prompt_.asked, 1);
  EXPECT_EQ(SentProgress(), (std::vector<Progress>{{LoadCompleted, 0}}));
}

TEST_F(UpdateAnalysisTest, AFileThatCannotBeReadButIsTakenAnywayAnswersTrue) {
  CTarvexPipeDb db;
  ASSERT_TRUE(db.NewFile());
  prompt_.answer = true;
  EXPECT_TRUE(db.UpdateAnalysisData((folder_ / "absent.dbs").c_str()));
  EXPECT_EQ(prompt_.asked, 1);
}

TEST_F(UpdateAnalysisTest, APathOfAnyLengthIsRead) {
  const fs::path written = WriteModelWithRows("analysed.dbs", 2);
  const fs::path path = LongFolder() / "analysed.dbs";
  fs::rename(written, path);
  ASSERT_GT(path.string().size(), 259u);
  CTarvexPipeDb db;
  ASSERT_TRUE(db.NewFile());
  db.SetCallback(&RecordProgress);
  EXPECT_TRUE(db.UpdateAnalysisData(path.c_str()));
  EXPECT_EQ(prompt_.asked, 0);
  EXPECT_EQ(SentProgress(), (std::vector<Progress>{{RowUpdated, 1}, {RowUpdated, 2}, {LoadCompleted, 0}}));
}

}  // namespace
}  // namespace tarvex::test
