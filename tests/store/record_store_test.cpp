#include <gtest/gtest.h>

#include <cstring>

#include "store/model_state.h"
#include "store/record_store.h"
#include "store/store_counters.h"
#include "support/store_builder.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Marks records from..to as in use (type 1), leaving the rest free, and
// rebuilds the free list.
void UseRecords(int from, int to) {
  for (int i = from; i <= to; ++i) Put(i, 1);
  RebuildFreeList();
}

TEST(GetRecord, NamesOnlyIndexesOfTheStore) {
  MakeStore(32);
  EXPECT_EQ(GetRecord(0), nullptr);
  EXPECT_EQ(GetRecord(-1), nullptr);
  EXPECT_EQ(GetRecord(33), nullptr);
  ASSERT_NE(GetRecord(1), nullptr);
  ASSERT_NE(GetRecord(32), nullptr);
  // Record N lives at (N - 1) mod 16 x 80 in block (N + 15) / 16.
  EXPECT_EQ(GetRecord(17), State().blocks[2]->data());
  EXPECT_EQ(GetRecord(20), State().blocks[2]->data() + 3 * kRecordSize);
}

TEST(GetRecord, AMissingBlockNamesNoRecord) {
  MakeStore(32);
  State().blocks[2].reset();  // a header that promises more blocks than there are
  EXPECT_NE(GetRecord(16), nullptr);
  EXPECT_EQ(GetRecord(17), nullptr);
}

TEST(AllocRecord, FirstRecordOfAnEmptyStoreOpensBlockOne) {
  ResetState();
  EXPECT_EQ(AllocRecord(), 1);
  EXPECT_EQ(RecordCount(), 16);
  EXPECT_EQ(BlockCount(), 1);
  EXPECT_EQ(TypeAt(1), 0);
  EXPECT_EQ(At(1).Word(record_common::kNextFree), 0);
  EXPECT_THAT(FreeList(), ElementsAreArray(Range(2, 16)));
  for (int i = 2; i <= 16; ++i) EXPECT_TRUE(IsFree(i)) << i;
}

TEST(AllocRecord, TakesRecordsInOrderAndGrowsOneBlockAtATime) {
  ResetState();
  for (int expected = 1; expected <= 17; ++expected) EXPECT_EQ(AllocRecord(), expected);
  EXPECT_EQ(RecordCount(), 32);
  EXPECT_EQ(BlockCount(), 2);
  EXPECT_THAT(FreeList(), ElementsAreArray(Range(18, 32)));
}

TEST(AllocRecord, ClearsTypeAndLinkOfTheRecordTaken) {
  MakeStore(16);
  At(1).SetByte(40, 0x5A);  // other bytes are the caller's to clear
  EXPECT_EQ(AllocRecord(), 1);
  EXPECT_EQ(TypeAt(1), 0);
  EXPECT_EQ(At(1).Word(record_common::kNextFree), 0);
  EXPECT_EQ(FreeListHead(), 2);
}

TEST(AllocRecord, SkipsAViewSettingsRecordAtTheHead) {
  MakeStore(32);
  UseRecords(1, 10);
  Put(11, 'e');  // a view-settings record left where the free list points
  At(12).SetWord(record_common::kNextFree, 14);
  SetFreeListHead(11);
  EXPECT_EQ(AllocRecord(), 12);
  EXPECT_EQ(FreeListHead(), 14);
  EXPECT_EQ(TypeAt(11), 'e');
}

TEST(AllocRecord, GrowsWhenNothingAboveANonFreeHeadIsFree) {
  MakeStore(16);
  UseRecords(1, 16);
  SetFreeListHead(5);
  EXPECT_EQ(AllocRecord(), 17);
  EXPECT_EQ(RecordCount(), 32);
  EXPECT_THAT(FreeList(), ElementsAreArray(Range(18, 32)));
}

TEST(AllocRecord, HeadOutsideTheStoreIsTreatedAsNotFree) {
  for (int head : {-3, 30000}) {
    MakeStore(16);
    UseRecords(1, 16);
    SetFreeListHead(head);
    EXPECT_EQ(AllocRecord(), 17) << head;
  }
}

TEST(AllocRecord, FreeListLinkedToItselfEndsAfterOneRecord) {
  MakeStore(16);
  UseRecords(1, 16);
  for (int i : {5, 9}) Put(i, kFreeRecordType);
  At(5).SetWord(record_common::kNextFree, 5);
  SetFreeListHead(5);
  EXPECT_EQ(AllocRecord(), 5);
  EXPECT_EQ(AllocRecord(), 9);  // the head names 5 again, now in use: scan on
  EXPECT_EQ(AllocRecord(), 17);
}

TEST(AllocRecord, FullStoreWithNoFreeRecordGivesZero) {
  MakeStore(kMaxRecords);
  UseRecords(1, kMaxRecords);
  ASSERT_EQ(FreeListHead(), 0);
  EXPECT_EQ(AllocRecord(), 0);
  EXPECT_EQ(RecordCount(), kMaxRecords);
  EXPECT_EQ(BlockCount(), kMaxBlocks);

  SetFreeListHead(100);  // pointing at a record in use: the scan finds nothing
  EXPECT_EQ(AllocRecord(), 0);
  EXPECT_EQ(FreeListHead(), 0);

  FreeRecord(31999);
  EXPECT_EQ(AllocRecord(), 31999);
}

TEST(FreeRecord, ZeroesTheRecordAndPutsItFirst) {
  MakeStore(16);
  UseRecords(1, 16);
  At(7).SetWord(30, 1234);
  FreeRecord(7);
  EXPECT_TRUE(IsFree(7));
  EXPECT_EQ(At(7).Word(30), 0);
  EXPECT_THAT(FreeList(), ElementsAre(7));
}

TEST(FreeRecord, FreeListOrderAfterFreesAndRebuild) {
  MakeStore(16);
  UseRecords(1, 10);
  FreeRecord(5);
  FreeRecord(3);
  EXPECT_THAT(FreeList(), ElementsAre(3, 5, 11, 12, 13, 14, 15, 16));
  FreeRecord(8);
  RebuildFreeList();
  EXPECT_THAT(FreeList(), ElementsAre(3, 5, 8, 11, 12, 13, 14, 15, 16));
}

TEST(FreeRecord, IgnoresRecordsAlreadyFreeAndIndexesOutsideTheStore) {
  MakeStore(16);
  UseRecords(1, 10);
  FreeRecord(4);
  FreeRecord(4);
  for (int index : {0, -1, 17, 32767}) FreeRecord(index);
  EXPECT_THAT(FreeList(), ElementsAre(4, 11, 12, 13, 14, 15, 16));
}

TEST(FreeAllRecords, EmptiesTheStore) {
  MakeStore(48);
  FreeAllRecords();
  EXPECT_EQ(RecordCount(), 0);
  EXPECT_EQ(BlockCount(), 0);
  EXPECT_EQ(FreeListHead(), 0);
  EXPECT_EQ(GetRecord(1), nullptr);
  for (const auto& block : State().blocks) EXPECT_EQ(block, nullptr);
  EXPECT_EQ(AllocRecord(), 1);
}

TEST(CopyRecord, CopiesAllEightyBytes) {
  MakeStore(16);
  RecordView source = Put(2, 41);
  for (int offset = 1; offset < kRecordSize; ++offset) source.SetByte(offset, static_cast<uint8_t>(offset));
  Put(9, 1);
  CopyRecord(9, 2);
  EXPECT_EQ(0, std::memcmp(GetRecord(9), GetRecord(2), kRecordSize));
  CopyRecord(17, 2);  // outside the store: nothing happens
  CopyRecord(9, 0);
  EXPECT_EQ(0, std::memcmp(GetRecord(9), GetRecord(2), kRecordSize));
}

TEST(RebuildFreeList, AscendingFromTheTypeBytes) {
  MakeStore(32);
  UseRecords(1, 32);
  for (int i : {30, 2, 17, 9}) Put(i, kFreeRecordType);
  At(30).SetWord(record_common::kNextFree, 2);  // stale links are overwritten
  SetFreeListHead(30);
  RebuildFreeList();
  EXPECT_THAT(FreeList(), ElementsAre(2, 9, 17, 30));
  EXPECT_EQ(At(30).Word(record_common::kNextFree), 0);
}

TEST(RebuildFreeList, NoFreeRecordGivesAnEmptyList) {
  MakeStore(16);
  UseRecords(1, 16);
  SetFreeListHead(3);
  RebuildFreeList();
  EXPECT_EQ(FreeListHead(), 0);
}

}  // namespace
