// Merging the view-settings records of the model file on disk into the
// store of the model in hand.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "../support/store_builder.h"
#include "../support/temp_folder.h"
#include "config/view_settings.h"
#include "store/model_file.h"
#include "store/record_store.h"
#include "store/store_counters.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_view_settings.h"
#include "tarvexpipedb/tarvex_pipe_db.h"

namespace tarvex::test {
namespace {

namespace fs = std::filesystem;
namespace mh = model_header;

std::vector<uint8_t> Bytes(int index) {
  const uint8_t* record = GetRecord(index);
  return record ? std::vector<uint8_t>(record, record + kRecordSize) : std::vector<uint8_t>();
}

// A record whose bytes come from its index and a seed, so that the file's
// and the store's records differ.
void PutMarked(int index, int type, int seed) {
  RecordView record = Put(index, type);
  for (int k = 1; k < kRecordSize; ++k) record.SetByte(k, static_cast<uint8_t>(seed + index + k));
}

class ViewSettingsMergeTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetState(); }

  // Writes a model file of `records` records, built by `fill`, and keeps
  // the bytes of its records; the state is then fresh.
  template <class Fill>
  void WriteFileModel(int records, Fill fill) {
    MakeStore(records);
    fill();
    RebuildFreeList();
    ASSERT_TRUE(WriteModelFile(path_.string(), true, false));
    for (int index = 1; index <= records; ++index) file_[index] = Bytes(index);
    fileFreeListHead_ = FreeListHead();
    ResetState();
  }

  // The store in hand: one block with a row record and a 'd' record.
  void MakeStoreInHand() {
    MakeStore(16);
    PutMarked(5, 1, 0);
    PutMarked(6, 'd', 0);
    RebuildFreeList();
  }

  testing::TempFolder folder_;
  fs::path path_ = folder_ / "merged.dbs";
  std::map<int, std::vector<uint8_t>> file_;
  int fileFreeListHead_ = 0;
};

TEST_F(ViewSettingsMergeTest, AFileWithMoreBlocksGrowsTheStoreAndTheRecordIsFoundAtItsIndex) {
  WriteFileModel(48, [] {
    PutMarked(5, 1, 100);    // another row record: not merged
    PutMarked(6, 'd', 100);  // replaces the store's 'd'
    PutMarked(20, 'e', 100);  // in a block between the old last and the new last one
    PutMarked(40, 'd', 100);  // in the new last block
  });
  MakeStoreInHand();
  const std::vector<uint8_t> row = Bytes(5);

  MergeViewSettingsFromFile(path_.string());
  EXPECT_EQ(BlockCount(), 3);
  EXPECT_EQ(RecordCount(), 48);
  EXPECT_EQ(Bytes(5), row);
  EXPECT_EQ(Bytes(6), file_[6]);
  EXPECT_EQ(Bytes(20), file_[20]);
  EXPECT_EQ(Bytes(40), file_[40]);
  for (int index = 17; index <= 48; ++index) ASSERT_NE(GetRecord(index), nullptr) << index;
  // The first record of the new last block stays allocated; every other new
  // record not merged is free and on the free list, the old list after them.
  EXPECT_EQ(TypeAt(33), 0);
  std::vector<int> expected;
  for (int index = 17; index <= 48; ++index)
    if (index != 20 && index != 33 && index != 40) expected.push_back(index);
  for (int index = 1; index <= 16; ++index)
    if (index != 5 && index != 6) expected.push_back(index);
  EXPECT_EQ(FreeList(), expected);
}

TEST_F(ViewSettingsMergeTest, LoadPVSettingsWithTheFlagTakesWhatAnotherProgramSavedSinceTheOpen) {
  testing::ScopedCurrentFolder restore(fs::current_path());
  WriteFileModel(48, [] { PutMarked(40, 'd', 100); });
  fs::rename(path_, folder_ / "later.dbs");
  MakeStoreInHand();
  const fs::path model = folder_ / "model.dbs";
  ASSERT_TRUE(WriteModelFile(model.string(), true, false));
  ResetState();

  CTarvexPipeDb db;
  ASSERT_TRUE(db.OpenFile(model.c_str()));
  auto settings = [&db] {
    return dynamic_cast<CPipeViewSettings*>(
        db.GetAllPipeObjects()->GetObjectById(TarvexPipeDb::kViewSettingsId, TarvexPipeDb::PipeViewSettings));
  };
  ASSERT_NE(settings(), nullptr);
  EXPECT_EQ(std::vector<uint8_t>(settings()->GetSettingsD(), settings()->GetSettingsD() + kRecordSize), Bytes(6));

  fs::copy_file(folder_ / "later.dbs", model, fs::copy_options::overwrite_existing);
  db.LoadPVSettings(true);
  EXPECT_EQ(BlockCount(), 3);
  EXPECT_EQ(Bytes(40), file_[40]);
  EXPECT_EQ(std::vector<uint8_t>(settings()->GetSettingsD(), settings()->GetSettingsD() + kRecordSize), file_[40]);
}

TEST_F(ViewSettingsMergeTest, AFileWithNoMoreBlocksGivesTheStoreItsFreeListHead) {
  WriteFileModel(16, [] { PutMarked(9, 'e', 70); });
  MakeStore(32);
  PutMarked(3, 1, 0);
  RebuildFreeList();
  MergeViewSettingsFromFile((folder_ / "merged").string());  // ".dbs" is added
  EXPECT_EQ(RecordCount(), 32);
  EXPECT_EQ(Bytes(9), file_[9]);
  EXPECT_EQ(FreeListHead(), fileFreeListHead_);
}

struct DamagedFile {
  const char* name;
  std::function<void(std::string&)> damage;
};

class DamagedFileTest : public ViewSettingsMergeTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, ChangesNothing) {
  WriteFileModel(32, [] { PutMarked(20, 'd', 90); });
  std::string bytes = testing::ReadFile(path_);
  GetParam().damage(bytes);
  testing::WriteFile(path_, bytes);
  MakeStoreInHand();
  std::vector<std::vector<uint8_t>> before;
  for (int index = 1; index <= 16; ++index) before.push_back(Bytes(index));
  const int freeListHead = FreeListHead();

  MergeViewSettingsFromFile(path_.string());
  EXPECT_EQ(RecordCount(), 16);
  EXPECT_EQ(FreeListHead(), freeListHead);
  for (int index = 1; index <= 16; ++index) EXPECT_EQ(Bytes(index), before[static_cast<size_t>(index - 1)]);
}

void PutFileWord(std::string& bytes, size_t offset, int value) {
  bytes[offset] = static_cast<char>(value & 0xFF);
  bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(
        DamagedFile{"OlderLayout", [](std::string& b) { PutFileWord(b, 0, 0x3031); }},
        DamagedFile{"Empty", [](std::string& b) { b.clear(); }},
        DamagedFile{"ModelHeaderLongerThanItsBlock", [](std::string& b) { PutFileWord(b, 2, 961); }},
        DamagedFile{"ModelHeaderWithoutTheCounters", [](std::string& b) { PutFileWord(b, 2, 600); }},
        DamagedFile{"BlockCountBeyondTheLimit",
                    [](std::string& b) {
                      PutFileWord(b, 4 + mh::kBlockCount, 2001);
                      PutFileWord(b, 4 + mh::kRecordCount, 32016);
                    }},
        DamagedFile{"RecordCountNotOfTheBlocks", [](std::string& b) { PutFileWord(b, 4 + mh::kRecordCount, 33); }},
        DamagedFile{"RowIndexTableLongerThanItsBlock", [](std::string& b) { PutFileWord(b, 1020, 20002); }},
        DamagedFile{"CutInsideTheHeaderBlocks", [](std::string& b) { b.resize(1200); }}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

TEST_F(ViewSettingsMergeTest, AFileCutInsideItsRecordBlocksGivesWhatWasRead) {
  WriteFileModel(32, [] {
    PutMarked(3, 'e', 40);
    PutMarked(20, 'f', 40);
  });
  std::string bytes = testing::ReadFile(path_);
  bytes.resize(bytes.size() - 600);  // the second block is incomplete
  testing::WriteFile(path_, bytes);
  MakeStore(32);
  RebuildFreeList();
  MergeViewSettingsFromFile(path_.string());
  EXPECT_EQ(Bytes(3), file_[3]);
  EXPECT_TRUE(IsFree(20));
}

TEST_F(ViewSettingsMergeTest, AMissingFileChangesNothing) {
  MakeStoreInHand();
  const std::vector<uint8_t> before = Bytes(6);
  MergeViewSettingsFromFile((folder_ / "absent.dbs").string());
  EXPECT_EQ(Bytes(6), before);
  EXPECT_EQ(RecordCount(), 16);
}

}  // namespace
}  // namespace tarvex::test
