#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "store/model_file.h"
#include "store/model_file_layout.h"
#include "store/time_stamps.h"
#include "store/model_file_fixture.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
namespace v1 = version1_layout;
namespace mh = model_header;

int16_t WordAt(const std::vector<uint8_t>& bytes, int offset) { return ReadWord(bytes.data() + offset); }

class ModelFileWriter : public ::testing::Test {
 protected:
  void SetUp() override { ResetState(); }
  TempFolder folder_;
};

TEST_F(ModelFileWriter, NewModelIsHeadersOnlyWithAnEmptyRowIndex) {
  ASSERT_TRUE(WriteModelFile((folder_ / "fresh.dbs").string(), true, false));
  std::vector<uint8_t> bytes = ReadAll(folder_ / "fresh.dbs");
  ASSERT_EQ(bytes.size(), static_cast<size_t>(v1::FileSize(0, 0)));
  EXPECT_EQ(WordAt(bytes, v1::kVersionWord), 1);
  EXPECT_EQ(WordAt(bytes, v1::kModelHeaderLength), 960);
  EXPECT_EQ(WordAt(bytes, v1::kRowIndexHeaderLength), 54);
  EXPECT_EQ(WordAt(bytes, v1::kRowIndexTableLength), 2) << "entry 0 only";
  EXPECT_EQ(WordAt(bytes, v1::AuxiliaryBlockLength(0)), 478);

  const HeaderBlocks& h = State().header;
  EXPECT_EQ(0, std::memcmp(bytes.data() + v1::kModelHeader, h.modelHeader.data(), kModelHeaderSize));
  EXPECT_EQ(0, std::memcmp(bytes.data() + v1::kModelHeader + mh::kModelName, "fresh\0\0\0", 8));
  EXPECT_EQ(0, std::memcmp(bytes.data() + v1::kRowIndexHeader, h.rowIndexHeader.data(), kRowIndexHeaderSize));
  EXPECT_EQ(0, std::memcmp(bytes.data() + v1::AuxiliaryBlock(0), h.auxiliaryBlock.data(), kAuxiliaryBlockSize));
  EXPECT_EQ(State().modelName, "fresh");
}

TEST_F(ModelFileWriter, ThreeBlocksAndFiveRowsMake5354Bytes) {
  ModelContent model = SmallModel(3, 5);
  InstallModel(model);
  ASSERT_TRUE(WriteModelFile((folder_ / "small.dbs").string(), true, false));
  std::vector<uint8_t> bytes = ReadAll(folder_ / "small.dbs");
  ASSERT_EQ(bytes.size(), 5354u);
  EXPECT_EQ(WordAt(bytes, v1::kRowIndexTableLength), 12);
  for (int p = 0; p <= 5; ++p) EXPECT_EQ(WordAt(bytes, v1::kRowIndexTable + 2 * p), p == 0 ? 0 : p);
  EXPECT_EQ(WordAt(bytes, v1::AuxiliaryBlockLength(5)), 478);
  for (int b = 0; b < 3; ++b)
    EXPECT_EQ(0, std::memcmp(bytes.data() + v1::RecordBlocks(5) + b * kBlockSize, model.blocks[b].data(), kBlockSize))
        << "block " << b + 1;
}

TEST_F(ModelFileWriter, ByteForByteTheLayoutOfAFileBuiltByHand) {
  InstallModel(SmallModel(2, 3));
  ASSERT_TRUE(WriteModelFile((folder_ / "same.dbs").string(), true, false));
  Version1File expected{{State().header, {}}};
  for (int b = 1; b <= 2; ++b) expected.content.blocks.push_back(*State().blocks[b]);
  EXPECT_EQ(ReadAll(folder_ / "same.dbs"), expected.Bytes());
}

TEST_F(ModelFileWriter, BackupGoesBesideTheModelAndLeavesItAlone) {
  WriteAll(folder_ / "pipe.dbs", {1, 2, 3});
  ASSERT_TRUE(WriteModelFile((folder_ / "pipe.dbs").string(), true, true));
  EXPECT_EQ(ReadAll(folder_ / "pipe.dbs"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(ReadAll(folder_ / "pipe.bak").size(), static_cast<size_t>(v1::FileSize(0, 0)));
}

TEST_F(ModelFileWriter, ExtensionOfThePathIsReplaced) {
  ASSERT_TRUE(WriteModelFile((folder_ / "run.bak").string(), true, false));
  EXPECT_TRUE(fs::exists(folder_ / "run.dbs"));
  EXPECT_FALSE(fs::exists(folder_ / "run.bak"));
}

TEST_F(ModelFileWriter, ChangesStampTheLastChangeAndAreCountedAsSaved) {
  uint8_t* h = State().header.modelHeader.data();
  WriteWord(h + mh::kChangeCount, 4);
  WriteWord(h + mh::kSavedChangeCount, 2);
  ASSERT_TRUE(WriteModelFile((folder_ / "m.dbs").string(), true, false));
  EXPECT_EQ(ReadWord(h + mh::kSavedChangeCount), 4);
  char date[kStampTextSize];
  DateStamp(date);
  EXPECT_STREQ(reinterpret_cast<char*>(h + mh::kLastChangeDate), date);
  EXPECT_EQ(std::strlen(reinterpret_cast<char*>(h + mh::kLastChangeTime)), 11u);
  EXPECT_EQ(0, std::memcmp(h + mh::kLastStampTime, State().lastTimeStamp, kStampTextSize));
  EXPECT_STREQ(reinterpret_cast<char*>(h + mh::kEditingTime), "           ")
      << "a model created new adds no editing time";
}

TEST_F(ModelFileWriter, WithoutChangesTheLastChangeStaysAndWithoutUpdateTheNameToo) {
  uint8_t* h = State().header.modelHeader.data();
  std::vector<uint8_t> before(h, h + kModelHeaderSize);
  ASSERT_TRUE(WriteModelFile((folder_ / "longer-name.dbs").string(), false, false));
  EXPECT_EQ(0, std::memcmp(h + mh::kModelName, before.data() + mh::kModelName, 8));
  EXPECT_EQ(0, std::memcmp(h + mh::kLastChangeDate, before.data() + mh::kLastChangeDate, 24));
  EXPECT_EQ(State().modelName, "");

  ASSERT_TRUE(WriteModelFile((folder_ / "longer-name.dbs").string(), true, false));
  EXPECT_EQ(0, std::memcmp(h + mh::kModelName, "longer-n", 8)) << "the first 8 characters";
  EXPECT_EQ(0, std::memcmp(h + mh::kLastChangeDate, before.data() + mh::kLastChangeDate, 24));
}

TEST_F(ModelFileWriter, KeepsPermissionsAndWritesThroughASymbolicLink) {
  fs::create_directory(folder_ / "real");
  WriteAll(folder_ / "real" / "model.dbs", {9});
  chmod((folder_ / "real" / "model.dbs").c_str(), 0640);
  fs::create_symlink(folder_ / "real" / "model.dbs", folder_ / "model.dbs");

  ASSERT_TRUE(WriteModelFile((folder_ / "model.dbs").string(), true, false));
  EXPECT_TRUE(fs::is_symlink(folder_ / "model.dbs"));
  EXPECT_EQ(ReadAll(folder_ / "real" / "model.dbs").size(), static_cast<size_t>(v1::FileSize(0, 0)));
  struct stat info;
  ASSERT_EQ(stat((folder_ / "real" / "model.dbs").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "real"), fs::directory_iterator()), 1)
      << "no temporary file left behind";
}

TEST_F(ModelFileWriter, ReplacesAModelWhoseNameDiffersOnlyInCase) {
  WriteAll(folder_ / "PIPE.DBS", {9});
  ASSERT_TRUE(WriteModelFile((folder_ / "pipe.dbs").string(), true, false));
  EXPECT_EQ(ReadAll(folder_ / "PIPE.DBS").size(), static_cast<size_t>(v1::FileSize(0, 0)));
  EXPECT_FALSE(fs::exists(folder_ / "pipe.dbs"));
}

TEST_F(ModelFileWriter, RefusesCountsBeyondTheHeaderBlocks) {
  struct Case {
    const char* what;
    int rows;
    int blocks;
  } cases[] = {{"row count above 9999", 10000, 0}, {"negative row count", -1, 0}, {"blocks not held", 0, 2}};
  for (const Case& c : cases) {
    ResetState();
    WriteWord(State().header.rowIndexHeader.data(), static_cast<int16_t>(c.rows));
    WriteWord(State().header.modelHeader.data() + mh::kBlockCount, static_cast<int16_t>(c.blocks));
    EXPECT_FALSE(WriteModelFile((folder_ / "bad.dbs").string(), true, false)) << c.what;
    EXPECT_FALSE(fs::exists(folder_ / "bad.dbs")) << c.what;
  }
}

TEST_F(ModelFileWriter, AFolderThatDoesNotExistFails) {
  std::vector<uint8_t> before(State().header.modelHeader.begin(), State().header.modelHeader.end());
  EXPECT_FALSE(WriteModelFile((folder_ / "missing" / "m.dbs").string(), true, false));
  EXPECT_TRUE(std::equal(before.begin(), before.end(), State().header.modelHeader.begin()));
}

}  // namespace
