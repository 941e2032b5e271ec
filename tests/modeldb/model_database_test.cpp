#include <gtest/gtest.h>
#include <unistd.h>

#include "modeldb/model_database.h"
#include "modeldb/orbisto.h"
#include "support/temp_folder.h"
#include "store/model_state.h"

namespace {
using namespace tarvex;
using tarvex::testing::TempFolder;

class CurrentModelDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    State().modelBasePath = (folder.Path() / "PIPE").string();
  }
  void TearDown() override { CloseModelDatabase(); }

  int32_t ReadCount() const {
    int32_t count = 0;
    ORBISTO_ModelInteger(State().modelDatabase, kModelRead, "count", &count);
    return count;
  }
  void WriteCount(int32_t count) const {
    ORBISTO_ModelInteger(State().modelDatabase, kModelWrite, "count", &count);
  }

  std::filesystem::path File() const { return folder.Path() / "PIPE.tdb"; }
  static FileAttributes Attributes() { return {0644, geteuid(), getegid()}; }

  TempFolder folder;
};

// Between an open and a save nothing reaches the file: what the
// translations write stays with the model in hand until a save commits it.
TEST_F(CurrentModelDatabase, KeepsWhatWasWrittenWithTheModelInHandUntilASaveCommitsIt) {
  ASSERT_TRUE(OpenModelDatabase());
  EXPECT_GE(State().modelDatabase, 0);
  WriteCount(40);
  EXPECT_TRUE(CloseModelDatabase());
  EXPECT_EQ(State().modelDatabase, kNoModelDatabase);
  EXPECT_FALSE(std::filesystem::exists(File()));
  ASSERT_TRUE(OpenModelDatabase());
  EXPECT_EQ(ReadCount(), 40);

  std::string problem;
  ASSERT_TRUE(CommitKeyedData(12, std::nullopt, Attributes(), problem)) << problem;
  EXPECT_EQ(State().modelDatabase, kNoModelDatabase) << "the commit closes the open database";
  const std::optional<StoredSaves> saves = LoadDatabaseSaves(File());
  ASSERT_TRUE(saves);
  EXPECT_EQ(saves->newest.number, 12);
  EXPECT_EQ(ValueAsInteger(saves->newest.values.at("count")), 40);
  EXPECT_FALSE(saves->previous);
}

TEST_F(CurrentModelDatabase, NoModelPathMeansNoDatabase) {
  State().modelBasePath.clear();
  EXPECT_FALSE(OpenModelDatabase());
  EXPECT_EQ(State().modelDatabase, kNoModelDatabase);
  EXPECT_TRUE(CloseModelDatabase()) << "closing when none is open loses nothing";
}

TEST_F(CurrentModelDatabase, OpeningAgainClosesTheOpenOne) {
  ASSERT_TRUE(OpenModelDatabase());
  const int16_t first = State().modelDatabase;
  WriteCount(7);
  ASSERT_TRUE(OpenModelDatabase());
  EXPECT_LT(ORBISTO_Pack(first), 0) << "the first handle is closed";
  EXPECT_EQ(ReadCount(), 7);
}

}  // namespace
