#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "store/model_state.h"
#include "store/record_links.h"
#include "store/record_store.h"
#include "store/store_counters.h"
#include "support/store_builder.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
using ::testing::Contains;

constexpr int kTarget = 40;    // the record a case refers to
constexpr int kUnlinked = 41;  // a record nothing refers to
constexpr int kContinuation = 42;

void Word(int record, int offset, int value) { At(record).SetWord(offset, static_cast<int16_t>(value)); }
void HeaderWord(int offset, int value) { SetModelHeaderWord(offset, static_cast<int16_t>(value)); }
// Links records through bytes 2-3 in the order given.
void Chain(std::initializer_list<int> records) {
  const int* previous = nullptr;
  for (const int& record : records) {
    if (previous) Word(*previous, 2, record);
    previous = &record;
  }
}

struct SweepCase {
  std::string name;
  std::function<void()> build;  // refers to kTarget from somewhere, or fails to
};
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

// A store of 64 free records with the target and the unlinked record as
// continuation records; helper records 2 .. 30 are continuation records too.
void MakeSweepStore() {
  MakeStore(64);
  for (int i = 2; i <= 30; ++i) Put(i, kContinuation);
  Put(kTarget, kContinuation).SetWord(30, 1234);
  Put(kUnlinked, kContinuation);
}

void RunCase(const SweepCase& c) {
  MakeSweepStore();
  c.build();
  RebuildFreeList();
  CollectUnreachableRecords();
}

std::vector<SweepCase> HeaderWordRoots() {
  std::vector<SweepCase> cases;
  for (int offset : {698, 700, 702, 692, 694, 696, 818, 820, 822, 940, 942, 892, 894, 900, 904, 906, 914, 882, 884,
                     886, 888, 890, 690})
    cases.push_back({"header word " + std::to_string(offset), [offset] { HeaderWord(offset, kTarget); }});
  return cases;
}

std::vector<SweepCase> ChainRoots() {
  std::vector<SweepCase> cases = {
      {"wind profile from 704, third record", [] { HeaderWord(704, 2), Chain({2, 3, kTarget}); }},
      {"wind profile from 706 beside 704",
       [] { HeaderWord(704, 2), Chain({2, 3, 4}), HeaderWord(706, 5), Chain({5, 6, kTarget}); }},
      {"user spectrum after the first, through byte 12", [] { HeaderWord(930, 2), Word(2, 12, kTarget); }},
      {"user spectrum first column", [] { HeaderWord(930, 2), Word(2, 14, 3), Chain({3, kTarget}); }},
      {"user spectrum second column beside the first",
       [] { HeaderWord(930, 2), Word(2, 14, 3), Chain({3, 4}), Word(2, 16, 5), Chain({5, kTarget}); }},
      // The writers walk both chains of a pair in step and write through
      // the longer one: each chain is kept whole, whatever the other's length.
      {"wind profile fourth record", [] { HeaderWord(704, 2), Chain({2, 3, 4, kTarget}); }},
      {"706 without a chain at 704", [] { HeaderWord(706, kTarget); }},
      {"706 past the end of 704", [] { HeaderWord(704, 2), HeaderWord(706, 3), Chain({3, kTarget}); }},
      {"704 past the end of 706", [] { HeaderWord(706, 2), HeaderWord(704, 3), Chain({3, 4, 5, kTarget}); }},
      {"spectrum column past the end of the first", [] {
         HeaderWord(930, 2), Word(2, 14, 3), Word(2, 16, 5), Chain({5, kTarget});
       }},
      {"spectrum first column past the end of the second", [] {
         HeaderWord(930, 2), Word(2, 16, 3), Word(2, 14, 5), Chain({5, 6, kTarget});
       }},
      {"second spectrum's column",
       [] { HeaderWord(930, 2), Word(2, 12, 3), Word(3, 14, 4), Word(3, 16, 5), Chain({4, kTarget}); }},
      {"time-history function, later record", [] { HeaderWord(896, 2), Chain({2, 3, kTarget}); }},
      {"time-history next function after a one-record function", [] { HeaderWord(896, 2), Word(2, 4, kTarget); }},
      {"time-history records of the second function",
       [] { HeaderWord(896, 2), Chain({2, 3}), Word(2, 4, 4), Chain({4, 5, kTarget}); }},
      {"harmonic record 914 and its next", [] { HeaderWord(914, 2), Word(2, 2, kTarget); }},
      {"load combination factor chain, fourth record",
       [] {
         Put(2, 61).SetByte(1, 2);
         HeaderWord(690, 2), Word(2, 12 + 6, 3), Chain({3, 4, 5, kTarget});
       }},
      {"load combination count above twelve reads the twelve chains",
       [] {
         Put(2, 61).SetByte(1, 200);
         HeaderWord(690, 2), Word(2, 12 + 6 * 11, kTarget);
       }},
  };
  for (int k = 0; k < 3; ++k) {
    cases.push_back({"response chain at " + std::to_string(824 + 4 * k),
                     [k] { HeaderWord(824 + 4 * k, 2), Chain({2, 3, kTarget}); }});
    cases.push_back({"response chain at " + std::to_string(826 + 4 * k),
                     [k] { HeaderWord(826 + 4 * k, 2), Chain({2, kTarget}); }});
  }
  return cases;
}

std::vector<SweepCase> RowAndRecordRoots() {
  std::vector<SweepCase> cases = {
      {"row record", [] { SetRow(3, kTarget); }},
      {"definition's companion at its split index", [] { Put(2, 43).SetSplitIndex(kTarget); }},
  };
  for (int offset : {68, 74, 70, 72})
    cases.push_back({"bend link at " + std::to_string(offset), [offset] { Put(2, 2), Word(2, offset, kTarget), SetRow(1, 2); }});
  for (int slot : {58, 60, 62})
    cases.push_back({"element slot at " + std::to_string(slot), [slot] { Put(2, 1), Word(2, slot, kTarget), SetRow(1, 2); }});
  struct ElementLink {
    int type, offset;
  };
  for (ElementLink link : {ElementLink{10, 18}, {10, 20}, {10, 22}, {11, 18}, {11, 20}, {11, 22}, {24, 22}, {12, 78},
                           {37, 20}, {37, 22}})
    cases.push_back({"element type " + std::to_string(link.type) + " word " + std::to_string(link.offset), [link] {
                       Put(2, 1), Word(2, 60, 3), SetRow(1, 2);
                       Put(3, link.type), Word(3, link.offset, kTarget);
                     }});
  for (int offset : {46, 48, 50, 52, 54, 68, 70})
    cases.push_back({"material word " + std::to_string(offset), [offset] { Put(2, 41), Word(2, offset, kTarget); }});
  return cases;
}

// Links the sweep must not follow.
std::vector<SweepCase> NotRoots() {
  return {
      {"nothing", [] {}},
      // A damaged file's case word may name a record of another kind, which
      // the case writers never write through.
      {"seismic case word naming a record not of type 42", [] { Put(kTarget, 76), HeaderWord(692, kTarget); }},
      {"wind case word naming a record not of type 42", [] { Put(kTarget, 76), HeaderWord(698, kTarget); }},
      {"harmonic 914 third record", [] { HeaderWord(914, 2), Chain({2, 3, kTarget}); }},
      {"load combination factor chain, fifth record",
       [] {
         Put(2, 61).SetByte(1, 1);
         HeaderWord(690, 2), Word(2, 12, 3), Chain({3, 4, 5, 6, kTarget});
       }},
      {"load combination chain beyond its count",
       [] {
         Put(2, 61).SetByte(1, 1);
         HeaderWord(690, 2), Word(2, 18, kTarget);
       }},
      {"combination chains of a record not of type 61", [] { Put(2, 42).SetByte(1, 1), HeaderWord(690, 2), Word(2, 12, kTarget); }},
      {"bend links of a type-1 row", [] { Put(2, 1), Word(2, 72, kTarget), SetRow(1, 2); }},
      {"slots of an untyped row record", [] { Put(2, 0), Word(2, 58, kTarget), SetRow(1, 2); }},
      {"row beyond the row count", [] { SetRow(2, kTarget), SetRowCount(1); }},
      {"continuation of an element type without one",
       [] { Put(2, 1), Word(2, 58, 3), SetRow(1, 2), Put(3, 13), Word(3, 22, kTarget); }},
      {"element links of a record not in a slot", [] { Put(3, 10), Word(3, 18, kTarget); }},
      {"material word 72", [] { Put(2, 41), Word(2, 72, kTarget); }},
      {"indexes outside the store",
       [] {
         HeaderWord(698, 30000), HeaderWord(700, -1), HeaderWord(930, 65), HeaderWord(896, -7);
         Put(2, 43).SetSplitIndex(65535);
         Put(3, 1), Word(3, 58, 999), SetRow(1, 3), SetRow(2, -9);
       }},
  };
}

class SweepRoots : public ::testing::TestWithParam<SweepCase> {};

TEST_P(SweepRoots, KeepsTheRecordAndFreesTheUnlinkedOne) {
  RunCase(GetParam());
  EXPECT_EQ(TypeAt(kTarget), kContinuation);
  EXPECT_TRUE(IsFree(kUnlinked));
}

std::string CaseName(const ::testing::TestParamInfo<SweepCase>& info) {
  std::string name;
  for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(HeaderWords, SweepRoots, ::testing::ValuesIn(HeaderWordRoots()), CaseName);
INSTANTIATE_TEST_SUITE_P(Chains, SweepRoots, ::testing::ValuesIn(ChainRoots()), CaseName);
INSTANTIATE_TEST_SUITE_P(RowsAndRecords, SweepRoots, ::testing::ValuesIn(RowAndRecordRoots()), CaseName);

class SweepNotRoots : public ::testing::TestWithParam<SweepCase> {};

TEST_P(SweepNotRoots, FreesTheRecord) {
  RunCase(GetParam());
  EXPECT_TRUE(IsFree(kTarget));
  EXPECT_EQ(At(kTarget).Word(30), 0);
}

INSTANTIATE_TEST_SUITE_P(Links, SweepNotRoots, ::testing::ValuesIn(NotRoots()), CaseName);

// Walks that a damaged model turns into cycles end, and keep what they reach.
std::vector<SweepCase> Cycles() {
  return {
      {"response chains", [] { HeaderWord(824, 2), Chain({2, 3, 2}), HeaderWord(826, kTarget), Chain({kTarget, kTarget}); }},
      {"wind profiles side by side",
       [] { HeaderWord(704, 2), Chain({2, 2}), HeaderWord(706, kTarget), Chain({kTarget, kTarget}); }},
      {"user spectra and their columns side by side",
       [] {
         HeaderWord(930, 2), Word(2, 12, 3), Word(3, 12, 2);
         Word(2, 14, 4), Chain({4, 5, 4}), Word(2, 16, 6), Chain({6, kTarget, 6});
       }},
      {"time-history functions and their records",
       [] { HeaderWord(896, 2), Word(2, 4, 3), Word(3, 4, 2), Chain({3, 4, kTarget, 4}); }},
      {"load combination chain",
       [] {
         Put(2, 61).SetByte(1, 1);
         HeaderWord(690, 2), Word(2, 12, kTarget), Chain({kTarget, kTarget});
       }},
  };
}

class SweepCycles : public ::testing::TestWithParam<SweepCase> {};

TEST_P(SweepCycles, EndAndKeepWhatTheyReach) {
  RunCase(GetParam());
  EXPECT_EQ(TypeAt(kTarget), kContinuation);
  EXPECT_TRUE(IsFree(kUnlinked));
}

INSTANTIATE_TEST_SUITE_P(Walks, SweepCycles, ::testing::ValuesIn(Cycles()), CaseName);

TEST(CollectUnreachableRecords, FreeListCycleEndsAndItsRecordsStayAsTheyAre) {
  MakeSweepStore();
  Put(3, kFreeRecordType).SetByte(30, 9);
  Put(kTarget, kFreeRecordType).SetByte(30, 9);
  Chain({3, kTarget, 3});
  SetFreeListHead(3);
  CollectUnreachableRecords();
  EXPECT_EQ(At(3).Byte(30), 9);
  EXPECT_EQ(At(kTarget).Byte(30), 9);
  EXPECT_TRUE(IsFree(kUnlinked));
}

TEST(CollectUnreachableRecords, KeepsOnlyTheFirstViewSettingsRecordOfEachType) {
  MakeStore(16);
  const int types[] = {'d', 'e', 'e', 'f', 'd', 'f'};
  for (int i = 0; i < 6; ++i) Put(5 + i, types[i]);
  RebuildFreeList();
  CollectUnreachableRecords();
  EXPECT_EQ(TypeAt(5), 'd');
  EXPECT_EQ(TypeAt(6), 'e');
  EXPECT_EQ(TypeAt(8), 'f');
  for (int i : {7, 9, 10}) EXPECT_TRUE(IsFree(i)) << i;
}

TEST(CollectUnreachableRecords, FreesScratchRecordsEvenWhenReferenced) {
  MakeStore(16);
  Put(2, 11);  // an anchor whose continuation word names the scratch record
  Put(3, 1), Word(3, 58, 2), SetRow(1, 3);
  Put(5, 85);
  Word(2, 18, 5);
  HeaderWord(698, 5);
  Put(6, 85);
  RebuildFreeList();
  CollectUnreachableRecords();
  EXPECT_TRUE(IsFree(5));
  EXPECT_TRUE(IsFree(6));
  EXPECT_EQ(TypeAt(2), 11);
}

TEST(CollectUnreachableRecords, UntypedRecordsSurvive) {
  MakeStore(16);
  Put(4, 0).SetByte(30, 7);
  RebuildFreeList();
  CollectUnreachableRecords();
  EXPECT_EQ(TypeAt(4), 0);
  EXPECT_EQ(At(4).Byte(30), 7);
}

TEST(CollectUnreachableRecords, MaterialsDefinitionsAndLoadCasesRootThemselves) {
  MakeStore(16);
  Put(3, 41);
  Put(5, 43);
  Put(6, 44);
  Put(8, 45);  // a companion no definition names
  RebuildFreeList();
  CollectUnreachableRecords();
  EXPECT_EQ(TypeAt(3), 41);
  EXPECT_EQ(TypeAt(5), 43);
  EXPECT_EQ(TypeAt(6), 44);
  EXPECT_TRUE(IsFree(8));
}

TEST(CollectUnreachableRecords, FreedRecordsAreZeroedAndListed) {
  MakeStore(16);
  for (int i = 1; i <= 16; ++i) Put(i, 0);
  RecordView stray = Put(7, 42);
  stray.SetWord(30, 1234);
  Put(9, kFreeRecordType).SetByte(30, 5);  // free but missing from the (empty) free list
  SetFreeListHead(0);
  CollectUnreachableRecords();
  EXPECT_TRUE(IsFree(7));
  EXPECT_EQ(At(7).Word(30), 0);
  EXPECT_EQ(At(9).Byte(30), 0);
  EXPECT_THAT(FreeList(), ::testing::UnorderedElementsAre(7, 9));
}

TEST(CollectUnreachableRecords, FullStoreOfRows) {
  MakeStore(kMaxRecords);
  // 9999 rows, each with one support and its continuation record.
  for (int p = 1; p <= 9999; ++p) {
    int row = 3 * p - 2;
    Put(row, 1), Word(row, 58, row + 1), SetRow(p, row);
    Put(row + 1, 12), Word(row + 1, 78, row + 2);
    Put(row + 2, 18);
  }
  for (int i = 29998; i <= kMaxRecords; ++i) Put(i, kContinuation);
  RebuildFreeList();
  CollectUnreachableRecords();
  EXPECT_EQ(TypeAt(29997), 18);
  EXPECT_TRUE(IsFree(29998));
  EXPECT_TRUE(IsFree(kMaxRecords));
  EXPECT_THAT(FreeList(), Contains(kMaxRecords));
}

}  // namespace

namespace tarvex {
namespace {

// A header word that names a record outside the store names nothing: the
// sweep clears it, so that a later save's record there is not taken for it.
TEST(SweepHeaderWords, ClearsEveryWordNamingARecordOutsideTheStore) {
  ResetState();
  MakeStore(32);
  for (int offset : header_record_words::All()) SetModelHeaderWord(offset, 33);
  SetModelHeaderWord(model_header::kLoadComboRecord, 5);
  Put(5, 61);
  CollectUnreachableRecords();
  for (int offset : header_record_words::All())
    EXPECT_EQ(ModelHeaderWord(offset), offset == model_header::kLoadComboRecord ? 5 : 0) << offset;
  ResetState();
}

}  // namespace
}  // namespace tarvex
