// The one reader of a model file's layout: where it finds each block, what
// it tells its reporter, and how much of a block that ends early it gives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model_file_fixture.h"
#include "store/model_file_blocks.h"

namespace tarvex::test {
namespace {

using ::testing::ElementsAreArray;
using Problem = ModelFileProblem;

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

struct Read {
  ModelFileBlocks blocks;
  std::vector<Problem> problems;
  std::vector<ModelFileFinding> findings;
};

Read ReadBlocks(const std::vector<uint8_t>& bytes) {
  Read read;
  read.blocks = ReadModelFileBlocks(bytes, [&read](const ModelFileFinding& finding) {
    read.problems.push_back(finding.problem);
    read.findings.push_back(finding);
  });
  return read;
}

// Where each block lies and how much of it is there, for both layouts and
// files that end anywhere.
TEST(ModelFileBlocks, FindsEachBlockAndWhatIsWrong) {
  namespace v1 = version1_layout;
  namespace older = older_layout;
  const ModelContent content = SmallModel(2, 3);
  const std::vector<uint8_t> sound = Version1File{content}.Bytes();
  const std::vector<uint8_t> soundOlder = OlderLayoutBytes(content);
  Version1File longHeader{content};
  longHeader.modelHeaderLength = 2000;
  Version1File shortHeader{content};
  shortHeader.modelHeaderLength = 100;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    std::vector<Problem> problems;
    size_t modelHeaderBytes;  // what the reader gives of the ModelHeader
    bool modelHeaderWhole;
    int recordBlocksHeld;
  };
  const Case cases[] = {
      {"sound", sound, {}, kModelHeaderSize, true, 2},
      {"older layout", soundOlder, {}, kModelHeaderSize, true, 2},
      {"one byte", Cut(sound, 1), {Problem::kNoLayoutVersion}, 0, false, 0},
      {"no length word", Cut(sound, 3), {Problem::kEndsBeforeLength}, 0, false, 0},
      // As much of the block as there is, so that an open that goes on
      // anyway has it.
      {"inside the header", Cut(sound, 300), {Problem::kEndsInsideBlock}, 300 - v1::kModelHeader, false, 0},
      {"a length above its block", longHeader.Bytes(), {Problem::kLengthAboveSize}, kModelHeaderSize, false, 0},
      // A shorter block is whole: its length says where the next begins.
      // This one stops before the store counters, which then count none.
      {"a shorter header", shortHeader.Bytes(), {}, 100, true, 0},
      {"inside the records", Cut(sound, sound.size() - 1), {Problem::kRecordBlocksMissing}, kModelHeaderSize, true, 1},
      {"older, inside the header", Cut(soundOlder, 700), {Problem::kEndsBeforeBlockEnd}, 700, false, 0},
      {"older, inside the records",
       Cut(soundOlder, older::kRecordBlocks + kBlockSize + 5),
       {Problem::kRecordBlocksMissing},
       kModelHeaderSize,
       true,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Read read = ReadBlocks(c.bytes);
    EXPECT_THAT(read.problems, ElementsAreArray(c.problems));
    EXPECT_EQ(read.blocks.modelHeader.bytes.size(), c.modelHeaderBytes);
    EXPECT_EQ(read.blocks.modelHeader.whole, c.modelHeaderWhole);
    EXPECT_EQ(read.blocks.RecordBlocksHeld(), c.recordBlocksHeld);
  }
}

// The blocks the reader gives are the file's own bytes, at their places.
TEST(ModelFileBlocks, GivesEachBlockAsStored) {
  ModelContent content = SmallModel(2, 3);
  content.header.auxiliaryBlock[7] = 0x5A;
  for (const std::vector<uint8_t>& bytes : {Version1File{content}.Bytes(), OlderLayoutBytes(content)}) {
    const Read read = ReadBlocks(bytes);
    ASSERT_TRUE(read.problems.empty());
    EXPECT_TRUE(std::equal(read.blocks.modelHeader.bytes.begin(), read.blocks.modelHeader.bytes.end(),
                           content.header.modelHeader.begin()));
    ASSERT_EQ(read.blocks.auxiliaryBlock.bytes.size(), static_cast<size_t>(kAuxiliaryBlockSize));
    EXPECT_EQ(read.blocks.auxiliaryBlock.bytes[7], 0x5A);
    EXPECT_EQ(read.blocks.recordBlocksCounted, 2);
    EXPECT_TRUE(std::equal(read.blocks.recordBlocks.begin(), read.blocks.recordBlocks.begin() + kBlockSize,
                           content.blocks[0].begin()));
  }
  const std::vector<uint8_t> bytes = Version1File{content}.Bytes();  // the blocks are views of it
  const ModelFileBlocks version1 = ReadBlocks(bytes).blocks;
  EXPECT_EQ(version1.rowIndexTable.length, version1_layout::RowIndexTableBytes(3));
  EXPECT_EQ(ReadWord(version1.rowIndexTable.bytes.data() + 2 * 3), 3);
}

// The counters are told with their values, and reading goes on past them;
// the record blocks then are as many as the store can hold at most.
TEST(ModelFileBlocks, TellsCountersBeyondTheStoreAndGoesOn) {
  namespace mh = model_header;
  ModelContent content = SmallModel(1, 1);
  content.SetHeaderWord(mh::kBlockCount, 2500);
  content.SetHeaderWord(mh::kFreeListHead, -3);
  content.SetRowCount(-1);
  const std::vector<uint8_t> bytes = Version1File{content}.Bytes();
  const Read read = ReadBlocks(bytes);
  EXPECT_THAT(read.problems, ElementsAreArray({Problem::kRowCountOutside, Problem::kBlockCountOutside,
                                               Problem::kRecordCountNotBlocks, Problem::kFreeListHeadOutside,
                                               Problem::kRecordBlocksMissing}));
  EXPECT_EQ(read.findings[0].value, -1);
  EXPECT_EQ(read.findings[1].value, 2500);
  EXPECT_EQ(read.findings[1].limit, kMaxBlocks);
  EXPECT_EQ(read.findings[4].value, 1);
  EXPECT_EQ(read.blocks.recordBlocksCounted, kMaxBlocks);
  EXPECT_EQ(read.blocks.RecordBlocksHeld(), 1);
  EXPECT_FALSE(CheckStoreCounters(content.ModelHeader(), {}));
  EXPECT_TRUE(CheckStoreCounters(SmallModel(1, 1).ModelHeader(), {}));
}

}  // namespace
}  // namespace tarvex::test
