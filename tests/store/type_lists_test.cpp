#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "store/header_layout.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/store_counters.h"
#include "support/store_builder.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
using ::testing::ElementsAre;

namespace rc = record_common;
namespace mh = model_header;

uint8_t* HeaderAt(int offset) { return State().header.modelHeader.data() + offset; }

// A record of `type` named `name`, not yet in any list.
RecordView PutNamed(int index, int type, const char* name) {
  RecordView record = Put(index, type);
  record.SetText(rc::kListName, 8, name);
  return record;
}

// Links the records so that the list reads `order` from its head word.
void MakeList(int countWord, const std::vector<int>& order) {
  for (size_t i = 0; i < order.size(); ++i) {
    At(order[i]).SetWord(rc::kListPrev, static_cast<int16_t>(i > 0 ? order[i - 1] : 0));
    At(order[i]).SetWord(rc::kListNext, static_cast<int16_t>(i + 1 < order.size() ? order[i + 1] : 0));
  }
  SetModelHeaderWord(countWord + mh::kListHeadAfterCount, static_cast<int16_t>(order.empty() ? 0 : order[0]));
}

// The list read forwards from its head word, checking every backward link.
std::vector<int> ListFrom(int countWord) {
  std::vector<int> list;
  int previous = 0;
  for (int index = ModelHeaderWord(countWord + mh::kListHeadAfterCount); index != 0 && list.size() < 100;) {
    EXPECT_EQ(At(index).Word(rc::kListPrev), previous) << "previous link of " << index;
    list.push_back(index);
    previous = index;
    index = At(index).Word(rc::kListNext);
  }
  return list;
}

struct HeadCase {
  int type;
  int countWord;  // -1: no list
};

TEST(GetTypeListHead, MapsTypesToTheirHeadWords) {
  const HeadCase cases[] = {
      {41, mh::kListType41}, {44, mh::kListType44}, {43, mh::kListType43}, {12, mh::kListType12And26},
      {26, mh::kListType12And26}, {11, mh::kListType11}, {13, mh::kListType13}, {14, mh::kListType14},
      {16, mh::kListType16}, {17, mh::kListType17}, {15, mh::kListType15}, {21, mh::kListType21},
      {22, mh::kListType22}, {23, mh::kListType23}, {24, mh::kListType24}, {25, mh::kListType25},
      {36, mh::kListType36}, {37, mh::kListType37}, {38, mh::kListType38}, {10, mh::kListType10},
      {46, mh::kListType46}, {0, -1}, {1, -1}, {18, -1}, {42, -1}, {45, -1}, {127, -1},
  };
  MakeStore(16);
  for (const HeadCase& c : cases) {
    Put(3, c.type);
    uint8_t* expected = c.countWord < 0 ? nullptr : HeaderAt(c.countWord + mh::kListHeadAfterCount);
    EXPECT_EQ(GetTypeListHead(3), expected) << "type " << c.type;
  }
  EXPECT_EQ(GetTypeListHead(0), nullptr);
  EXPECT_EQ(GetTypeListHead(17), nullptr);
}

TEST(LinkRecordToTypeList, PushesAtTheFront) {
  MakeStore(16);
  for (int i : {4, 7, 2}) {
    Put(i, 44);
    LinkRecordToTypeList(i);
  }
  EXPECT_THAT(ListFrom(mh::kListType44), ElementsAre(2, 7, 4));
  LinkRecordToTypeList(2);  // first already: it must not become its own neighbour
  EXPECT_THAT(ListFrom(mh::kListType44), ElementsAre(2, 7, 4));
  Put(9, 1);  // a type without a list: nothing changes
  LinkRecordToTypeList(9);
  EXPECT_EQ(At(9).Word(rc::kListNext), 0);
}

TEST(LinkRecordToTypeList, TypesTwelveAndTwentySixShareOneList) {
  MakeStore(16);
  Put(3, 12);
  Put(5, 26);
  LinkRecordToTypeList(3);
  LinkRecordToTypeList(5);
  EXPECT_THAT(ListFrom(mh::kListType12And26), ElementsAre(5, 3));
}

TEST(UnlinkRecordFromTypeList, TakesOutHeadMiddleAndTail) {
  struct Case {
    int removed;
    std::vector<int> left;
  };
  for (const Case& c : {Case{2, {5, 9}}, Case{5, {2, 9}}, Case{9, {2, 5}}}) {
    MakeStore(16);
    for (int i : {2, 5, 9}) Put(i, 43);
    MakeList(mh::kListType43, {2, 5, 9});
    UnlinkRecordFromTypeList(c.removed);
    EXPECT_EQ(ListFrom(mh::kListType43), c.left) << "removed " << c.removed;
  }
}

TEST(UnlinkRecordFromTypeList, ARecordCutOffItsListLeavesTheHeadAlone) {
  MakeStore(16);
  for (int i : {2, 5, 9}) Put(i, 44);
  Put(8, 43);  // strayed into the load-case list
  Put(11, 43);
  MakeList(mh::kListType44, {2, 5, 8, 9});
  MakeList(mh::kListType43, {11});
  ASSERT_EQ(CountTypeList(2), 2);  // cuts before 8: no previous record, and not a head
  UnlinkRecordFromTypeList(8);
  EXPECT_THAT(ListFrom(mh::kListType43), ElementsAre(11));
  EXPECT_THAT(ListFrom(mh::kListType44), ElementsAre(2, 5));
  EXPECT_EQ(At(9).Word(rc::kListPrev), 0);

  At(9).SetWord(rc::kListNext, 5);  // a stray record pointing into a list
  UnlinkRecordFromTypeList(9);
  EXPECT_THAT(ListFrom(mh::kListType44), ElementsAre(2, 5));
}

TEST(UnlinkRecordFromTypeList, LinksOutsideTheStoreAreNotFollowed) {
  MakeStore(16);
  Put(4, 43);
  At(4).SetWord(rc::kListPrev, 300);
  At(4).SetWord(rc::kListNext, -2);
  SetModelHeaderWord(mh::kListType43 + mh::kListHeadAfterCount, 4);
  UnlinkRecordFromTypeList(4);
  EXPECT_EQ(ModelHeaderWord(mh::kListType43 + mh::kListHeadAfterCount), -2);
}

TEST(FindNamedRecord, FirstMatchIgnoringCase) {
  MakeStore(16);
  PutNamed(3, 41, "CS");
  PutNamed(6, 41, "ss");
  PutNamed(8, 41, "SS");
  MakeList(mh::kListType41, {3, 6, 8});
  EXPECT_EQ(FindNamedRecord(3, "SS"), 6);
  EXPECT_EQ(FindNamedRecord(3, "cs"), 3);
  EXPECT_EQ(FindNamedRecord(8, "ss"), 8);
  EXPECT_EQ(FindNamedRecord(3, "S"), 0);
  EXPECT_EQ(FindNamedRecord(0, "CS"), 0);
  EXPECT_EQ(FindNamedRecord(17, "CS"), 0);
}

TEST(FindNamedRecord, LinksOutOfRangeAndCyclesEndTheWalk) {
  MakeStore(16);
  PutNamed(3, 41, "A");
  PutNamed(6, 41, "B");
  PutNamed(10, 41, "C");
  MakeList(mh::kListType41, {3, 6, 10});
  At(6).SetWord(rc::kListNext, 3);  // 3 -> 6 -> 3 -> ...
  EXPECT_EQ(FindNamedRecord(3, "C"), 0);
  At(6).SetWord(rc::kListNext, 999);
  EXPECT_EQ(FindNamedRecord(3, "C"), 0);
}

TEST(StoreRecordByName, InsertsAtTheFrontWhenTheNameIsNew) {
  MakeStore(16);
  PutNamed(3, 43, "A");
  MakeList(mh::kListType43, {3});
  PutNamed(7, 43, "B");
  StoreRecordByName(HeaderAt(mh::kListType43 + mh::kListHeadAfterCount), 7);
  EXPECT_THAT(ListFrom(mh::kListType43), ElementsAre(7, 3));
}

TEST(StoreRecordByName, ReplacesAMaterialFreeingItsDependantsAndKeepingTheList) {
  MakeStore(32);
  PutNamed(3, 41, "X");
  RecordView old = PutNamed(6, 41, "cs");
  PutNamed(9, 41, "Y");
  MakeList(mh::kListType41, {3, 6, 9});
  const int dependantWords[] = {46, 48, 50, 52, 54, 68, 70};
  for (int k = 0; k < 7; ++k) {
    Put(11 + k, 42);
    old.SetWord(dependantWords[k], static_cast<int16_t>(11 + k));
  }
  Put(20, 42);
  old.SetWord(72, 20);  // not a dependant that goes with the record
  RecordView fresh = PutNamed(25, 41, "CS");
  fresh.SetWord(16, 777);
  fresh.SetWord(rc::kListNext, 30);  // the new record's own links do not end up in the list

  StoreRecordByName(HeaderAt(mh::kListType41 + mh::kListHeadAfterCount), 25);

  for (int k = 0; k < 7; ++k) EXPECT_TRUE(IsFree(11 + k)) << "dependant at " << dependantWords[k];
  EXPECT_EQ(TypeAt(20), 42);
  EXPECT_EQ(At(6).Word(16), 777);
  EXPECT_EQ(At(6).Text(rc::kListName, 8), "CS");
  EXPECT_THAT(ListFrom(mh::kListType41), ElementsAre(3, 6, 9));
  EXPECT_EQ(TypeAt(25), 41) << "the new record stays the caller's";
}

TEST(StoreRecordByName, ReplacingADefinitionFreesItsCompanion) {
  MakeStore(16);
  RecordView old = PutNamed(4, 43, "6IN");
  Put(5, 45);
  old.SetSplitIndex(5);
  MakeList(mh::kListType43, {4});
  RecordView fresh = PutNamed(8, 43, "6in");
  Put(9, 45);
  fresh.SetSplitIndex(9);
  StoreRecordByName(HeaderAt(mh::kListType43 + mh::kListHeadAfterCount), 8);
  EXPECT_TRUE(IsFree(5));
  EXPECT_EQ(At(4).GetSplitIndex(), 9);
  EXPECT_EQ(TypeAt(9), 45);
}

TEST(StoreRecordByName, WalksACyclicListOnceAndInserts) {
  MakeStore(16);
  PutNamed(3, 44, "A");
  PutNamed(4, 44, "B");
  MakeList(mh::kListType44, {3, 4});
  At(4).SetWord(rc::kListNext, 3);
  PutNamed(6, 44, "C");
  StoreRecordByName(HeaderAt(mh::kListType44 + mh::kListHeadAfterCount), 6);
  EXPECT_EQ(ModelHeaderWord(mh::kListType44 + mh::kListHeadAfterCount), 6);
  EXPECT_EQ(At(6).Word(rc::kListNext), 3);
}

TEST(CountTypeList, CutsTheListWhereTheTypeChanges) {
  MakeStore(16);
  Put(2, 44);
  Put(5, 44);
  Put(8, 43);
  Put(11, 43);
  MakeList(mh::kListType44, {2, 5, 8, 11});
  EXPECT_EQ(CountTypeList(2), 2);
  EXPECT_THAT(ListFrom(mh::kListType44), ElementsAre(2, 5));
  EXPECT_EQ(At(8).Word(rc::kListPrev), 0);
  EXPECT_EQ(At(8).Word(rc::kListNext), 11) << "the cut-off part is left as it is";
}

TEST(CountTypeList, CyclesAndLinksOutsideTheStoreEndTheCount) {
  MakeStore(16);
  for (int i : {2, 5, 8}) Put(i, 44);
  MakeList(mh::kListType44, {2, 5, 8});
  At(8).SetWord(rc::kListNext, 5);
  EXPECT_EQ(CountTypeList(2), 3);
  At(8).SetWord(rc::kListNext, 8);
  EXPECT_EQ(CountTypeList(2), 3);
  At(8).SetWord(rc::kListNext, 20);
  EXPECT_EQ(CountTypeList(2), 3);
  EXPECT_EQ(CountTypeList(0), 0);
}

TEST(RecountTypeLists, StoresEachListsCount) {
  MakeStore(16);
  for (int i : {2, 3, 4}) Put(i, 12);
  Put(5, 26);
  MakeList(mh::kListType12And26, {2, 3, 4});
  Put(9, 10);
  MakeList(mh::kListType10, {9});
  SetModelHeaderWord(mh::kListType41, 7);  // stale count of an empty list
  RecountTypeLists();
  EXPECT_EQ(ModelHeaderWord(mh::kListType12And26), 3);
  EXPECT_EQ(ModelHeaderWord(mh::kListType10), 1);
  EXPECT_EQ(ModelHeaderWord(mh::kListType41), 0);
}

}  // namespace
