// Files whose counters or length words do not describe what they hold: the
// reader asks, and whatever the answer, never reads or walks past a block.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "store/model_file.h"
#include "store/model_file_fixture.h"
#include "store/prompt_answers.h"
#include "store/record_store.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
namespace v1 = version1_layout;
namespace mh = model_header;

struct MalformedCase {
  const char* what;
  std::function<void(Version1File&)> damage;
};

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.what; }

// Two blocks, three rows, and one fault each.
const MalformedCase kCases[] = {
    {"ModelHeader length above 960", [](Version1File& f) { f.modelHeaderLength = 961; }},
    {"RowIndexHeader length above 54", [](Version1File& f) { f.rowIndexHeaderLength = 56; }},
    {"RowIndexTable length above 20000", [](Version1File& f) { f.rowIndexTableLength = 20002; }},
    {"AuxiliaryBlock length above 478", [](Version1File& f) { f.auxiliaryLength = 1000; }},
    {"ModelHeader length word of 0xFFFF", [](Version1File& f) { f.modelHeaderLength = 0xFFFF; }},
    {"row count above 9999", [](Version1File& f) { f.content.SetRowCount(10000); }},
    {"negative row count",
     [](Version1File& f) {
       f.content.SetRowCount(-3);
       f.rowIndexTableLength = 8;
     }},
    {"block count above 2000", [](Version1File& f) { f.content.SetHeaderWord(mh::kBlockCount, 2001); }},
    {"negative block count", [](Version1File& f) { f.content.SetHeaderWord(mh::kBlockCount, -1); }},
    {"record count not 16 per block", [](Version1File& f) { f.content.SetHeaderWord(mh::kRecordCount, 33); }},
    {"record count beyond the blocks", [](Version1File& f) { f.content.SetHeaderWord(mh::kRecordCount, 32000); }},
    {"free-list head outside the store", [](Version1File& f) { f.content.SetHeaderWord(mh::kFreeListHead, 33); }},
    {"negative free-list head", [](Version1File& f) { f.content.SetHeaderWord(mh::kFreeListHead, -2); }},
};

class MalformedModelFile : public ::testing::TestWithParam<MalformedCase> {
 protected:
  void SetUp() override {
    ResetState();
    Version1File file{SmallModel(2, 3)};
    GetParam().damage(file);
    WriteAll(folder_ / "bad.dbs", file.Bytes());
    bytes_ = ReadAll(folder_ / "bad.dbs");
  }
  std::string Base() const { return (folder_ / "bad").string(); }

  TempFolder folder_;
  std::vector<uint8_t> bytes_;
};

TEST_P(MalformedModelFile, AsksAndNoLeavesTheModelInHand) {
  InstallModel(SmallModel(1, 1));
  PromptAnswers no({false});
  EXPECT_FALSE(ReadModelFile(Base()));
  EXPECT_EQ(no.Count(), 1);
  EXPECT_EQ(ReadAll(folder_ / "bad.dbs"), bytes_) << "a declined open stamps nothing into the file";
  EXPECT_EQ(ReadWord(State().header.modelHeader.data() + mh::kRecordCount), 16);
  EXPECT_TRUE(State().blocks[1]);
  EXPECT_FALSE(State().blocks[2]);
}

// With Yes, the counters describe exactly the blocks held: every record up
// to the record count exists and the row count stays within the table.
TEST_P(MalformedModelFile, YesGivesAStoreWhoseCountersFitItsBlocks) {
  PromptAnswers yes({true});
  ASSERT_TRUE(ReadModelFile(Base()));
  EXPECT_EQ(yes.Count(), 1);
  const uint8_t* h = State().header.modelHeader.data();
  int blocks = ReadWord(h + mh::kBlockCount);
  int records = ReadWord(h + mh::kRecordCount);
  int freeHead = ReadWord(h + mh::kFreeListHead);
  ASSERT_GE(blocks, 0);
  ASSERT_LE(blocks, kMaxBlocks);
  EXPECT_EQ(records, blocks * kRecordsPerBlock);
  for (int b = 1; b <= blocks; ++b) EXPECT_TRUE(State().blocks[b]) << "block " << b;
  if (blocks < kMaxBlocks) {
    EXPECT_FALSE(State().blocks[blocks + 1]);
  }
  for (int r = 1; r <= records; ++r) ASSERT_NE(GetRecord(r), nullptr) << r;
  EXPECT_GE(freeHead, 0);
  EXPECT_LE(freeHead, records);
  int rows = ReadWord(State().header.rowIndexHeader.data());
  EXPECT_GE(rows, 0);
  EXPECT_LE(rows, kMaxRows);
  EXPECT_TRUE(WriteModelFile((folder_ / "again.dbs").string(), true, false)) << "what was taken can be saved";
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedModelFile, ::testing::ValuesIn(kCases), CaseName());

class ShortLengthWords : public ::testing::Test {
 protected:
  void SetUp() override { ResetState(); }
  TempFolder folder_;
};

// An oversized ModelHeader length is not stamped back into the file: the
// file is not what it claims to be and is left alone.
TEST_F(ShortLengthWords, AnOversizedHeaderIsNotWrittenBack) {
  Version1File file{SmallModel(1, 1)};
  file.modelHeaderLength = 1200;
  WriteAll(folder_ / "big.dbs", file.Bytes());
  PromptAnswers no({false});
  EXPECT_FALSE(ReadModelFile((folder_ / "big").string()));
  EXPECT_EQ(ReadAll(folder_ / "big.dbs"), file.Bytes());
}

// A ModelHeader block shorter than 960 bytes: only the bytes read go back,
// the blocks after it in the file stay as they were, and reading goes on
// right after it.
TEST_F(ShortLengthWords, AShortHeaderIsWrittenBackOverItselfOnly) {
  ModelContent model = SmallModel(1, 2);
  Version1File file{model};
  constexpr int kShort = 700;  // holds the name, the stamps and the store counters
  file.modelHeaderLength = kShort;
  std::vector<uint8_t> before = file.Bytes();
  WriteAll(folder_ / "short.dbs", before);

  InstallModel(model);  // the header bytes past 700 come from the model in hand
  ASSERT_TRUE(ReadModelFile((folder_ / "short").string()));
  std::vector<uint8_t> after = ReadAll(folder_ / "short.dbs");
  ASSERT_EQ(after.size(), before.size());
  EXPECT_TRUE(std::equal(after.begin() + v1::kModelHeader + kShort, after.end(),
                         before.begin() + v1::kModelHeader + kShort));
  EXPECT_EQ(0, std::memcmp(after.data() + v1::kModelHeader + mh::kModelName, "short\0\0\0", 8));
  EXPECT_EQ(State().header.rowIndexTable, model.header.rowIndexTable);
  EXPECT_EQ(*State().blocks[1], model.blocks[0]);
}

TEST_F(ShortLengthWords, AShortRowIndexTableLeavesTheRestCleared) {
  ModelContent model = SmallModel(1, 3);
  Version1File file{model};
  file.rowIndexTableLength = 4;  // entries 0 and 1
  WriteAll(folder_ / "rows.dbs", file.Bytes());
  State().header.rowIndexTable.fill(5);
  ASSERT_TRUE(ReadModelFile((folder_ / "rows").string()));
  EXPECT_EQ(State().header.rowIndexTable[1], 1);
  EXPECT_EQ(State().header.rowIndexTable[2], 0);
  EXPECT_EQ(State().header.rowIndexTable[9999], 0);
}

}  // namespace
