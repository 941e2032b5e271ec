#include <gtest/gtest.h>

#include "store/model_state.h"
#include "store/record_store.h"
#include "store/store_counters.h"
#include "support/store_builder.h"
#include "support/case_names.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;

struct PackCase {
  int records;
  int highestUsed;  // 0: every record free
  int expectedRecords;
};

void PrintTo(const PackCase& c, std::ostream* os) {
  *os << c.records << " records highest used " << c.highestUsed;
}

class LameAttemptToPackModelTest : public ::testing::TestWithParam<PackCase> {};

TEST_P(LameAttemptToPackModelTest, TrimsToTheBlockAboveTheLastUsedRecord) {
  const PackCase& c = GetParam();
  MakeStore(c.records);
  if (c.highestUsed > 0) {
    Put(1, 1);
    Put(c.highestUsed, 1);
  }
  int head = FreeListHead();
  LameAttemptToPackModel();
  EXPECT_EQ(RecordCount(), c.expectedRecords);
  EXPECT_EQ(BlockCount(), c.expectedRecords / kRecordsPerBlock);
  EXPECT_EQ(FreeListHead(), head) << "the free list is the caller's to rebuild";
  for (int b = 1; b <= kMaxBlocks; ++b)
    EXPECT_EQ(State().blocks[static_cast<size_t>(b)] != nullptr, b <= c.expectedRecords / kRecordsPerBlock) << b;
  if (c.highestUsed > 0) {
    EXPECT_EQ(TypeAt(c.highestUsed), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(BlockBoundaryRule, LameAttemptToPackModelTest,
                         ::testing::Values(PackCase{48, 20, 32},  // within block 2
                                           PackCase{48, 32, 48},  // ends block 2: one free block stays
                                           PackCase{48, 0, 16},   // all free
                                           PackCase{48, 16, 32},
                                           PackCase{48, 33, 48},
                                           PackCase{48, 48, 48},  // nothing to trim
                                           PackCase{kMaxRecords, 1, 16}), tarvex::testing::ReadableCaseName());

TEST(LameAttemptToPackModel, EmptyStoreStaysEmpty) {
  ResetState();
  LameAttemptToPackModel();
  EXPECT_EQ(RecordCount(), 0);
  EXPECT_EQ(BlockCount(), 0);
}

TEST(LameAttemptToPackModel, MissingTrailingBlocksAreDropped) {
  MakeStore(48);
  Put(20, 1);
  Put(40, 1);
  State().blocks[3].reset();  // the header promised a block that is not there
  LameAttemptToPackModel();
  EXPECT_EQ(RecordCount(), 32);
}

TEST(LameAttemptToPackModel, AllocationAfterTrimAndRebuildReusesTheKeptBlock) {
  MakeStore(48);
  for (int i = 1; i <= 20; ++i) Put(i, 1);
  LameAttemptToPackModel();
  RebuildFreeList();
  EXPECT_EQ(AllocRecord(), 21);
  EXPECT_EQ(RecordCount(), 32);
}

}  // namespace
