// The framework of the element-data translation: the catalogue, name
// records, the slots of a row in both directions, and the release of the old
// records before a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "facade/element_data_records.h"
#include "records/restraint_records.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "tarvexpipedb/pipe_row.h"
#include "translation/element_data/element_data_kind.h"
#include "translation/element_data/element_data_translation.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
namespace sr = support_record;
namespace sc = support_continuation_record;

TEST(ElementDataCatalogue, ElementDataRecordTypes) {
  const std::set<int> types = {10, 11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 36, 37, 38, 46};
  for (int type = -128; type <= 127; ++type) EXPECT_EQ(IsElementDataRecordType(type), types.count(type) == 1) << type;
}

TEST(ElementDataCatalogue, EveryKindMakesItsOwnClassAndOwnsAnElementDataType) {
  ASSERT_FALSE(AllElementDataKinds().empty());
  for (const ElementDataKind* kind : AllElementDataKinds()) {
    SCOPED_TRACE(kind->recordType);
    EXPECT_TRUE(IsElementDataRecordType(kind->recordType));
    EXPECT_EQ(FindKindByRecordType(kind->recordType), kind);
    EXPECT_EQ(FindKindBySubType(kind->subType), kind);
    std::unique_ptr<CPipeExtraData> made = kind->make();
    EXPECT_EQ(made->GetSubType(), kind->subType);
    EXPECT_EQ(FindKindOfObject(*made), kind);
  }
}

TEST(ElementDataCatalogue, AnObjectWithASubtypeButNotItsClassIsWrittenNowhere) {
  MakeStore(16);
  CPipeDispl displ;
  CPipeExtraData bare(&displ);  // subtype 15, but a plain CPipeExtraData
  ASSERT_EQ(bare.GetSubType(), TarvexPipeDb::PipeDispl);
  EXPECT_EQ(FindKindOfObject(bare), nullptr);
  RecordView record = Put(1, 0);
  EXPECT_FALSE(WriteElementDataRecord(bare, 2, record));
  ExpectRecordBytes(record, {});
}

// --- Name records ---

// A store of 272 records, so that a name link can need its high byte.
class ElementDataNames : public ::testing::Test {
 protected:
  void SetUp() override { MakeStore(272); }

  // A support at 1 with its continuation at 2 naming record `name`.
  static RecordView SupportNaming(int name) {
    RecordView support = PutElement(1, sr::kType, 0);
    support.SetWord(sr::kContinuation, 2);
    Put(2, sc::kType).SetWord(sc::kNameLink, static_cast<int16_t>(name));
    return support;
  }
  // A record of type 10 or 11 at 1 whose split link names `name`.
  static RecordView SplitNaming(int type, int name) {
    RecordView record = PutElement(1, type, 0);
    record.SetByte(element_data_record::kLegacyNameLink, static_cast<uint8_t>(name & 0xFF));
    record.SetByte(displacement_record::kNameLinkHigh, static_cast<uint8_t>(name >> 8));
    return record;
  }
  static std::string LabelOf(RecordView record) {
    CPipeSupport object;
    object.SetLabel("before");
    ReadElementDataName(record, object);
    return object.GetLabel();
  }
};

TEST_F(ElementDataNames, ALegacyNameRecordLabelsTheItem) {
  PutLegacyNameRecord(5, "Old name");
  PutNameRecord(261, "Split name");
  PutNameRecord(7, "New name");
  // Byte 1 of types 10 and 11 is at once the legacy link and the name link's
  // low byte: the legacy record wins whatever byte 17 holds.
  EXPECT_EQ(LabelOf(SplitNaming(10, 261)), "Old name");
  EXPECT_EQ(LabelOf(SplitNaming(11, 261)), "Old name");
  RecordView support = SupportNaming(7);
  support.SetByte(sr::kLegacyNameLink, 5);
  EXPECT_EQ(LabelOf(support), "Old name");
  EXPECT_EQ(GetLegacyNameLink(support), 5);
}

TEST_F(ElementDataNames, ASplitLinkWhoseLowByteNamesNoLegacyRecordGivesTheName) {
  Put(5, continuation_record::kType);
  PutNameRecord(261, "Split name");
  RecordView anchor = SplitNaming(11, 261);
  EXPECT_EQ(GetLegacyNameLink(anchor), 5);
  EXPECT_EQ(GetNameLink(anchor), 261);
  EXPECT_EQ(LabelOf(anchor), "Split name");
}

TEST_F(ElementDataNames, LegacyLinksAboveOneHundredTwentySevenNameNothing) {
  PutLegacyNameRecord(200, "Legacy");
  PutNameRecord(7, "New name");
  RecordView support = SupportNaming(7);
  support.SetByte(sr::kLegacyNameLink, 200);
  EXPECT_EQ(GetLegacyNameLink(support), 200 - 256);
  EXPECT_EQ(LabelOf(support), "New name");
}

TEST_F(ElementDataNames, LabelsAreAtMostFifteenCharactersAndNeedARecordOfTheRightType) {
  PutNameRecord(7, "twenty characters...");
  EXPECT_EQ(LabelOf(SupportNaming(7)), "twenty characte");
  Put(7, continuation_record::kType);
  PutText(At(7), 2, "not a name");
  EXPECT_EQ(LabelOf(SupportNaming(7)), "");
  EXPECT_EQ(LabelOf(SupportNaming(999)), "");
}

TEST_F(ElementDataNames, ASupportWithoutContinuationHasNoNameLink) {
  RecordView support = PutElement(1, sr::kType, 0);
  std::array<uint8_t, kRecordSize> before;
  std::copy_n(support.Bytes(), kRecordSize, before.begin());
  EXPECT_EQ(GetNameLink(support), 0);
  SetNameLink(9, support);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), support.Bytes()));
  RebuildFreeList();
  WriteElementDataName("Label", support);
  EXPECT_TRUE(RecordsOfType(name_record::kType).empty()) << "a name record with no link is given back";
}

TEST_F(ElementDataNames, RecordsOfNoKindHaveNoNameLinks) {
  RecordView row = Put(1, record_type::kPoint);
  row.SetByte(1, 5);
  row.SetByte(75, 5);
  EXPECT_EQ(GetNameLink(row), 0);
  EXPECT_EQ(GetLegacyNameLink(row), 0);
}

TEST_F(ElementDataNames, WrittenNamesTakeARecordOnlyWhenNotEmpty) {
  RecordView displ = PutElement(1, displacement_record::kType, 0);
  RebuildFreeList();
  WriteElementDataName("", displ);
  EXPECT_TRUE(RecordsOfType(name_record::kType).empty());
  EXPECT_EQ(GetNameLink(displ), 0);

  WriteElementDataName("fifteen chars.x", displ);
  std::vector<int> names = RecordsOfType(name_record::kType);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(GetNameLink(displ), names[0]);
  std::string text(32, '\0');
  text.replace(0, 15, "fifteen chars.x");
  ExpectRecordBytes(At(names[0]), {ByteAt(0, name_record::kType), {2, text}});

  FreeElementDataName(displ);
  EXPECT_TRUE(IsFree(names[0]));
  EXPECT_EQ(displ.Byte(1), 0);
  EXPECT_EQ(displ.Byte(displacement_record::kNameLinkHigh), 0);
}

TEST_F(ElementDataNames, ANameRecordHoldsAtMostThirtyOneCharacters) {
  RecordView support = SupportNaming(0);
  RebuildFreeList();
  WriteElementDataName("a text of forty characters, longer than", support);
  int name = GetNameLink(support);
  ASSERT_NE(name, 0);
  EXPECT_EQ(At(2).Word(sc::kNameLink), name);
  EXPECT_EQ(At(name).Text(2, 78), "a text of forty characters, lon");
  EXPECT_EQ(At(name).Byte(33), 0);
}

// --- The slots of a row ---

class ElementDataSlots : public ::testing::Test {
 protected:
  void SetUp() override { MakeStore(64); }

  std::array<int32_t, 3> LoadRow(int index, ElementDataLoad& load) {
    CPipeRow row;
    for (int n = 1; n <= 3; ++n) row.SetExtraDataId(n, 99);
    LoadRowElementData(At(index), row, load);
    return {row.GetExtraDataId(1), row.GetExtraDataId(2), row.GetExtraDataId(3)};
  }
  TarvexPipeDb::TarvexPipeTypes SubTypeOf(int32_t id) {
    auto* item = dynamic_cast<CPipeExtraData*>(inventory_.GetObjectById(id, TarvexPipeDb::PipeExtraData));
    return item ? item->GetSubType() : TarvexPipeDb::TarvexPipeTypes{};
  }
  CObjectInventory inventory_;
};

TEST_F(ElementDataSlots, AnEmptyMiddleSlotLeavesItsIdZero) {
  PutRow(1, 1, {2, 0, 3});
  PutElement(2, displacement_record::kType, 1);
  PutElement(3, sr::kType, 1);
  ElementDataLoad load{inventory_};
  EXPECT_EQ(LoadRow(1, load), (std::array<int32_t, 3>{1, 0, 2}));
  EXPECT_EQ(SubTypeOf(1), TarvexPipeDb::PipeDispl);
  EXPECT_EQ(SubTypeOf(2), TarvexPipeDb::PipeSupport);
  EXPECT_EQ(inventory_.GetCountByType(TarvexPipeDb::PipeExtraData), 2);
}

TEST_F(ElementDataSlots, IdsRunOverTheWholeModelInRowAndSlotOrder) {
  const int types[] = {displacement_record::kType, anchor_record::kType, sr::kType};
  for (int r = 0; r < 3; ++r) {
    int index = 10 * (r + 1);
    PutRow(r + 1, index, {index + 1, index + 2, 0});
    PutElement(index + 1, types[r], index);
    PutElement(index + 2, types[(r + 1) % 3], index);
  }
  ElementDataLoad load{inventory_};
  EXPECT_EQ(LoadRow(10, load), (std::array<int32_t, 3>{1, 2, 0}));
  EXPECT_EQ(LoadRow(20, load), (std::array<int32_t, 3>{3, 4, 0}));
  EXPECT_EQ(LoadRow(30, load), (std::array<int32_t, 3>{5, 6, 0}));
  EXPECT_EQ(SubTypeOf(3), TarvexPipeDb::PipeAnchor);
  EXPECT_EQ(SubTypeOf(6), TarvexPipeDb::PipeDispl);
}

TEST_F(ElementDataSlots, SlotsNamingNoItemMakeNoObjectAndTakeNoId) {
  PutRow(1, 1, {2, 999, 3});
  Put(2, continuation_record::kType);  // record 3 stays free
  PutRow(2, 4, {5, 0, 0});
  PutElement(5, sr::kType, 4);
  ElementDataLoad load{inventory_};
  EXPECT_EQ(LoadRow(1, load), (std::array<int32_t, 3>{0, 0, 0}));
  EXPECT_EQ(LoadRow(4, load), (std::array<int32_t, 3>{1, 0, 0}));
  EXPECT_EQ(inventory_.GetCountByType(TarvexPipeDb::PipeExtraData), 1);
}

TEST_F(ElementDataSlots, SavingFillsOnlyTheSlotsOfHeldItemsAndListsTheirRecords) {
  auto displ = std::make_unique<CPipeDispl>();
  displ->SetId(1);
  auto support = std::make_unique<CPipeSupport>();
  support->SetId(2);
  support->SetKind(CPipeSupport::Guide);
  ASSERT_TRUE(inventory_.AddObject(displ.release()));
  ASSERT_TRUE(inventory_.AddObject(support.release()));
  Put(1, record_type::kPoint);
  RecordView rowRecord = At(1);
  rowRecord.SetWord(row_links::kElementSlots[1], 77);  // a stale slot word
  RebuildFreeList();

  CPipeRow row;
  row.SetExtraDataId(1, 1);
  row.SetExtraDataId(3, 2);
  WriteRowElementData(row, 1, inventory_);
  int first = rowRecord.Word(row_links::kElementSlots[0]);
  int third = rowRecord.Word(row_links::kElementSlots[2]);
  EXPECT_EQ(rowRecord.Word(row_links::kElementSlots[1]), 0);
  ASSERT_NE(first, 0);
  ASSERT_NE(third, 0);
  EXPECT_EQ(At(first).Type(), displacement_record::kType);
  EXPECT_EQ(At(third).Type(), sr::kType);
  EXPECT_EQ(At(third).Word(element_data_record::kOwner), 1);
  EXPECT_EQ(ReadWord(TypeListHeadForType(displacement_record::kType)), first);
  EXPECT_EQ(ReadWord(TypeListHeadForType(record_type::kSupportSharedList)), third);

  // Ids that name nothing catalogued leave their slots empty.
  CPipeDispl displ2;
  auto bare = std::make_unique<CPipeExtraData>(&displ2);
  bare->SetId(3);
  ASSERT_TRUE(inventory_.AddObject(bare.release()));
  row.SetExtraDataId(1, 3);
  row.SetExtraDataId(2, 0);
  row.SetExtraDataId(3, 42);
  std::vector<int> freeBefore = FreeList();
  WriteRowElementData(row, 1, inventory_);
  EXPECT_EQ(rowRecord.Word(row_links::kElementSlots[0]), 0);
  EXPECT_EQ(rowRecord.Word(row_links::kElementSlots[2]), 0);
  EXPECT_EQ(FreeList(), freeBefore) << "no record is taken";
}

TEST_F(ElementDataSlots, AFullStoreLeavesTheSlotEmptyAndGoesOn) {
  MakeStore(kMaxRecords);
  for (int i = 1; i <= kMaxRecords; ++i) Put(i, record_type::kPoint);
  SetFreeListHead(0);
  auto support = std::make_unique<CPipeSupport>();
  support->SetId(1);
  ASSERT_TRUE(inventory_.AddObject(support.release()));
  CPipeRow row;
  row.SetExtraDataId(1, 1);
  row.SetExtraDataId(2, 1);
  WriteRowElementData(row, 1, inventory_);
  EXPECT_EQ(At(1).Word(row_links::kElementSlots[0]), 0);
  EXPECT_EQ(At(1).Word(row_links::kElementSlots[1]), 0);
}

// --- Releasing before a save ---

class ElementDataRelease : public ::testing::Test {
 protected:
  void SetUp() override { MakeStore(64); }
};

TEST_F(ElementDataRelease, RowsGoWithTheirOwnItemsAndLeaveItemsOfOtherRows) {
  // Row 1: a stray record, its own displacement, and a support owned by row 2.
  PutRow(1, 1, {10, 11, 20});
  Put(10, continuation_record::kType);
  RecordView displ = PutElement(11, displacement_record::kType, 1);
  displ.SetByte(1, 12);
  PutNameRecord(12, "D");
  for (size_t c = 0; c < 3; ++c) {
    displ.SetWord(displacement_record::kTableColumns[c], static_cast<int16_t>(13 + c));
    Put(static_cast<int>(13 + c), continuation_record::kType);
  }
  LinkRecordToTypeList(11);
  PutElement(20, sr::kType, 2);
  // Row 2: a bend whose slot names a free record.
  RecordView bend = PutRow(2, 2, {16, 0, 0}, record_type::kBendPoint);
  for (size_t i = 0; i < row_links::kBendRecords.size(); ++i) {
    bend.SetWord(row_links::kBendRecords[i], static_cast<int16_t>(30 + i));
    Put(static_cast<int>(30 + i), continuation_record::kType);
  }
  // A comment, an empty position and a record of another type.
  Put(3, 0);
  SetRow(3, 3);
  Put(4, 7);
  SetRow(5, 4);

  ReleaseRowRecords();

  for (int freed : {1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 16, 30, 31, 32, 33}) EXPECT_TRUE(IsFree(freed)) << freed;
  EXPECT_EQ(TypeAt(20), sr::kType) << "owned by another row";
  EXPECT_EQ(ReadWord(TypeListHeadForType(displacement_record::kType)), 0);
  for (int position = 1; position <= 5; ++position) EXPECT_EQ(RowIndexEntry(position), 0) << position;
}

// What a damaged file keeps out of the releases of lists and rows (an item
// listed by a row it does not name as its owner, whose owner lists nothing;
// a material its list does not reach) goes with the stray release, with the
// records that belong to it; what is not of those kinds stays.
TEST_F(ElementDataRelease, StrayItemsAndNamedRecordsGoAfterTheReleases) {
  PutRow(1, 1, {20, 0, 0});
  RecordView support = PutElement(20, sr::kType, 9);
  support.SetWord(sr::kContinuation, 21);
  Put(21, tarvex::support_continuation_record::kType);
  RecordView material = Put(7, record_type::kMaterial);
  material.SetWord(46, 8);
  Put(8, continuation_record::kType);
  Put(30, record_type::kViewSettingsD);
  ReleaseElementDataTypeLists();
  ReleaseRowRecords();
  EXPECT_EQ(TypeAt(20), sr::kType) << "the rows leave an item of another row";
  EXPECT_EQ(TypeAt(7), record_type::kMaterial) << "the lists leave a record they do not reach";
  ReleaseStrayRecords();
  for (int freed : {7, 8, 20, 21}) EXPECT_TRUE(IsFree(freed)) << freed;
  EXPECT_EQ(TypeAt(30), record_type::kViewSettingsD);
}

TEST_F(ElementDataRelease, TypeListsFreeDefinitionsAndMaterialsWithTheirRecords) {
  // A definition with its companion.
  Put(5, record_type::kDefinition).SetSplitIndex(6);
  Put(6, continuation_record::kType);
  LinkRecordToTypeList(5);
  // A material with its continuation records 8 .. 14 at words 46 .. 70.
  RecordView material = Put(7, record_type::kMaterial);
  const int words[] = {46, 48, 50, 52, 54, 68, 70};
  for (int i = 0; i < 7; ++i) {
    material.SetWord(words[i], static_cast<int16_t>(8 + i));
    Put(8 + i, continuation_record::kType);
  }
  LinkRecordToTypeList(7);
  SetFreeListHead(0);

  ReleaseTypeList(TypeListHeadForType(record_type::kDefinition));
  EXPECT_EQ(FreeList(), (std::vector<int>{5, 6})) << "the companion first, then the definition";
  ReleaseTypeList(TypeListHeadForType(record_type::kMaterial));
  // Freed at 52, 54, 68, 70, 46, 48, 50 and then the material: the save takes
  // them up again in the reverse order.
  EXPECT_EQ(FreeList(), (std::vector<int>{7, 10, 9, 8, 14, 13, 12, 11, 5, 6}));
  EXPECT_EQ(ReadWord(TypeListHeadForType(record_type::kDefinition)), 0);
  EXPECT_EQ(ReadWord(TypeListHeadForType(record_type::kMaterial)), 0);
}

TEST_F(ElementDataRelease, TypeListsKeepElementDataRecordsButFreeTheirSubRecords) {
  RecordView first = PutElement(20, sr::kType, 1);
  first.SetWord(sr::kContinuation, 21);
  Put(21, sc::kType).SetWord(sc::kNameLink, 22);
  PutNameRecord(22, "S");
  PutElement(23, sr::kType, 1);
  LinkRecordToTypeList(23);
  LinkRecordToTypeList(20);

  ReleaseTypeList(TypeListHeadForType(sr::kType));
  EXPECT_TRUE(IsFree(21));
  EXPECT_TRUE(IsFree(22));
  for (int kept : {20, 23}) {
    EXPECT_EQ(TypeAt(kept), sr::kType);
    EXPECT_EQ(At(kept).Word(element_data_record::kListPrev), 0);
    EXPECT_EQ(At(kept).Word(element_data_record::kListNext), 0);
  }
  EXPECT_EQ(first.Word(sr::kContinuation), 0);
  EXPECT_EQ(ReadWord(TypeListHeadForType(sr::kType)), 0);
}

TEST_F(ElementDataRelease, ListsAreReleasedDefinitionsThenLoadCasesThenMaterials) {
  Put(5, record_type::kMaterial);
  LinkRecordToTypeList(5);
  Put(6, record_type::kLoadCase);
  LinkRecordToTypeList(6);
  Put(7, record_type::kDefinition);
  LinkRecordToTypeList(7);
  SetFreeListHead(0);
  ReleaseElementDataTypeLists();
  EXPECT_EQ(FreeList(), (std::vector<int>{5, 6, 7}));
}

TEST_F(ElementDataRelease, WalksEndOnCyclesAndBrokenLinks) {
  // Two element-data records that name each other in both directions.
  PutElement(20, displacement_record::kType, 1).SetWord(element_data_record::kListNext, 21);
  PutElement(21, displacement_record::kType, 1).SetWord(element_data_record::kListNext, 20);
  WriteWord(TypeListHeadForType(displacement_record::kType), 20);
  ReleaseTypeList(TypeListHeadForType(displacement_record::kType));
  EXPECT_EQ(TypeAt(20), displacement_record::kType);
  EXPECT_EQ(TypeAt(21), displacement_record::kType);

  // A material that is its own next record, then a link out of the store.
  Put(30, record_type::kMaterial).SetWord(element_data_record::kListNext, 30);
  WriteWord(TypeListHeadForType(record_type::kMaterial), 30);
  ReleaseTypeList(TypeListHeadForType(record_type::kMaterial));
  EXPECT_TRUE(IsFree(30));
  Put(31, record_type::kLoadCase).SetWord(element_data_record::kListNext, 5000);
  WriteWord(TypeListHeadForType(record_type::kLoadCase), 31);
  ReleaseTypeList(TypeListHeadForType(record_type::kLoadCase));
  EXPECT_TRUE(IsFree(31));

  // A row whose slot names the row itself, listed at two positions.
  PutRow(1, 40, {40, 40, 0});
  SetRow(2, 40);
  ReleaseRowRecords();
  EXPECT_TRUE(IsFree(40));
  EXPECT_EQ(RowIndexEntry(1), 0);
  EXPECT_EQ(RowIndexEntry(2), 0);
}

}  // namespace
