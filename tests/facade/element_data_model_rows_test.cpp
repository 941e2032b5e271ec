// Element data across the rows of a whole model: ids given in row order on
// every open, labels from the name records a file holds, items without a
// label, stray records in slots, and repeated saves.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "facade/element_data_records.h"
#include "facade/piping_model.h"
#include "objects/no_type.h"
#include "records/restraint_records.h"
#include "records/row_record.h"
#include "tarvexpipedb/pipe_element_loads.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "translation/element_data/element_data_kind.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
namespace rr = row_record;
namespace edr = element_data_record;

class ElementDataModelRows : public PipingModelTest {
 protected:
  CPipeExtraData* Item(int32_t id) { return Held<CPipeExtraData>(db, id, PipeExtraData); }

  std::array<int32_t, 3> SlotIds(int32_t row) {
    CPipeRow* held = Row(row);
    if (!held) {
      ADD_FAILURE() << "no row " << row;
      return {};
    }
    return {held->GetExtraDataId1(), held->GetExtraDataId2(), held->GetExtraDataId3()};
  }

  static std::array<int, 3> SlotWords(int position) {
    RecordView row = RowAt(position);
    return {row.Word(rr::kElementSlots[0]), row.Word(rr::kElementSlots[1]), row.Word(rr::kElementSlots[2])};
  }
};

TEST_F(ElementDataModelRows, ThreeRowsWithTwoItemsEachLoadTheirItemsOneToSixInRowOrder) {
  // Held under ids that run against the row order; the slots vary per row.
  Add<CPipeWeight>(16, "W1");
  Add<CPipeForce>(15, "F1");
  Add<CPipeMass>(14, "M2");
  Add<CPipeSupport>(13, "S2")->SetKind(CPipeSupport::Guide);
  Add<CPipeSIF>(12, "I3");
  Add<CPipeFlange>(11, "L3");
  CPipeRow* row = AddRow(1, "A", "From");
  row->SetExtraDataId1(16);
  row->SetExtraDataId2(15);
  row = AddRow(2, "B");
  row->SetExtraDataId2(14);
  row->SetExtraDataId3(13);
  row = AddRow(3, "C");
  row->SetExtraDataId1(12);
  row->SetExtraDataId3(11);
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  // Only the slots of held items name records.
  const std::array<bool, 3> filled[] = {{true, true, false}, {false, true, true}, {true, false, true}};
  for (int position = 1; position <= 3; ++position)
    for (size_t s = 0; s < 3; ++s)
      EXPECT_EQ(SlotWords(position)[s] != 0, filled[position - 1][s]) << "row " << position << " slot " << s;

  Reopen();
  EXPECT_EQ(Objects().GetCountByType(PipeExtraData), 6);
  EXPECT_EQ(SlotIds(1), (std::array<int32_t, 3>{1, 2, 0}));
  EXPECT_EQ(SlotIds(2), (std::array<int32_t, 3>{0, 3, 4}));
  EXPECT_EQ(SlotIds(3), (std::array<int32_t, 3>{5, 0, 6}));
  const struct {
    const char* label;
    TarvexPipeTypes subtype;
  } items[] = {{"W1", PipeWeight}, {"F1", PipeForce}, {"M2", PipeMass}, {"S2", PipeSupport}, {"I3", PipeSIF}, {"L3", PipeFlange}};
  for (int32_t id = 1; id <= 6; ++id) {
    CPipeExtraData* item = Item(id);
    ASSERT_NE(item, nullptr) << id;
    EXPECT_STREQ(item->GetLabel(), items[id - 1].label);
    EXPECT_EQ(item->GetSubType(), items[id - 1].subtype);
  }
}

// A file written elsewhere, in a store of 272 records so that a split name
// link needs its high byte:
//   row 1: a weight whose byte 1 names a legacy name record and whose name
//          link names a name record;
//   row 2: an anchor whose byte 1 names a name record (not a legacy one)
//          and whose split link names record 268;
//   row 3: an anchor whose byte 1 names a legacy name record and whose split
//          link names another record.
TEST_F(ElementDataModelRows, LabelsComeFromLegacyNameRecordsFirstThenFromTheNameLink) {
  MakeStore(272);
  PutRowRecord(1, 1, {.slots = {2, 0, 0}});
  RecordView weight = PutElement(2, 14, 1);
  weight.SetByte(edr::kLegacyNameLink, 10);
  weight.SetWord(68, 11);
  PutLegacyNameRecord(10, "LEGACY WEIGHT");
  PutNameRecord(11, "NAMED WEIGHT");

  PutRowRecord(2, 3, {.kind = ' ', .slots = {4, 0, 0}});
  RecordView split = PutElement(4, anchor_record::kType, 3);
  split.SetByte(edr::kLegacyNameLink, 268 & 0xFF);
  split.SetByte(anchor_record::kNameLinkHigh, 268 >> 8);
  PutNameRecord(268 & 0xFF, "NOT LEGACY");
  PutNameRecord(268, "SPLIT NAME");

  PutRowRecord(3, 5, {.kind = ' ', .slots = {6, 0, 0}});
  RecordView legacy = PutElement(6, anchor_record::kType, 5);
  legacy.SetByte(edr::kLegacyNameLink, 13);
  legacy.SetByte(anchor_record::kNameLinkHigh, 1);
  PutLegacyNameRecord(13, "LEGACY ANCHOR");
  PutNameRecord(256 + 13, "IGNORED");
  RebuildFreeList();
  WriteModel(Path());

  const char* labels[] = {"LEGACY WEIGHT", "SPLIT NAME", "LEGACY ANCHOR"};
  for (const char* when : {"opened", "saved and opened again"}) {
    SCOPED_TRACE(when);
    Reopen();
    for (int32_t id = 1; id <= 3; ++id) {
      ASSERT_NE(Item(id), nullptr) << id;
      EXPECT_STREQ(Item(id)->GetLabel(), labels[id - 1]);
    }
    ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
    EXPECT_TRUE(RecordsOfType(legacy_name_record::kType).empty()) << "a save frees every legacy name record";
  }
}

TEST_F(ElementDataModelRows, AnItemWithAnEmptyLabelGetsNoNameRecord) {
  Add<CPipeMass>(1);
  Add<CPipeSupport>(2)->SetKind(CPipeSupport::Rigid);
  Add<CPipeWeight>(3, "W");
  CPipeRow* row = AddRow(1, "A", "From");
  for (int n = 1; n <= 3; ++n) row->SetExtraDataId(n, n);
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));

  const std::array<int, 3> slots = SlotWords(1);
  EXPECT_EQ(At(slots[0]).Word(68), 0) << "the mass names no record";
  int continuation = At(slots[1]).Word(support_record::kContinuation);
  ASSERT_NE(continuation, 0);
  EXPECT_EQ(At(continuation).Word(support_continuation_record::kNameLink), 0) << "the support names no record";
  ASSERT_EQ(RecordsOfType(name_record::kType), (std::vector<int>{At(slots[2]).Word(68)}));

  Reopen();
  EXPECT_STREQ(Item(1)->GetLabel(), "");
  EXPECT_STREQ(Item(2)->GetLabel(), "");
  EXPECT_STREQ(Item(3)->GetLabel(), "W");
}

// Slots of a file written elsewhere that name no item: a record of no
// element-data type, a free record, a support's continuation record.
TEST_F(ElementDataModelRows, AStrayRecordInASlotIsFreedByTheNextSave) {
  MakeStore(32);
  PutRowRecord(1, 1, {.slots = {3, 4, 5}});
  PutRowRecord(2, 2, {.kind = ' ', .slots = {6, 0, 0}});
  std::vector<std::vector<uint8_t>> strays;
  for (auto [index, type] : {std::pair{3, 42}, std::pair{6, 18}}) {
    PutPatterned(index, type);
    strays.push_back(RecordBytes(index));
  }
  PutElement(5, 14, 1);
  RebuildFreeList();  // record 4 is free
  ASSERT_TRUE(IsFree(4));
  WriteModel(Path());

  Reopen();
  EXPECT_EQ(RecordBytes(3), strays[0]) << "an open leaves the stray in place";
  EXPECT_EQ(SlotIds(1), (std::array<int32_t, 3>{0, 0, 1}));
  EXPECT_EQ(SlotIds(2), (std::array<int32_t, 3>{}));
  EXPECT_EQ(Objects().GetCountByType(PipeExtraData), 1);
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  EXPECT_EQ(SlotWords(1)[0], 0);
  EXPECT_EQ(SlotWords(1)[1], 0);
  EXPECT_EQ(TypeAt(SlotWords(1)[2]), 14);
  EXPECT_EQ(SlotWords(2), (std::array<int, 3>{}));
  for (int index = 1; index <= RecordCount(); ++index)
    for (const std::vector<uint8_t>& stray : strays) EXPECT_NE(RecordBytes(index), stray) << "record " << index;
}

TEST_F(ElementDataModelRows, SavingThreeTimesLeavesTheRecordsInUseUnchanged) {
  // One item of every kind, labelled, over six rows, and a second mass.
  const TarvexPipeTypes subtypes[] = {PipeDispl,    PipeAnchor, PipeSupport, PipeReducer, PipeTee,   PipeFlange,
                                      PipeBellows,  PipeCut,    PipeValve,   PipeSIF,     PipeBallandSlipJoint,
                                      PipeMass,     PipeWeight, PipeForce,   PipeSpectrum, PipeHarmonic, PipeHistory};
  ASSERT_NE(Objects().CreateNewObject(PipeHarmonicUser, kHarmonicUserId, kNoType), nullptr);
  // Every model read from a file has its wind settings: the reopened model
  // writes their records, so the first saves hold them too.
  ASSERT_NE(Objects().CreateNewObject(PipeWind, kWindId, kNoType), nullptr);
  for (int32_t row = 1; row <= 6; ++row) AddRow(row, ("R" + std::to_string(row)).c_str(), row == 1 ? "From" : "To");
  int32_t count = 0;
  for (TarvexPipeTypes subtype : subtypes) {
    CPipeObject* item = Objects().CreateNewObject(PipeExtraData, 0, subtype);
    ASSERT_NE(item, nullptr) << subtype;
    item->SetLabel(("item " + std::to_string(subtype)).c_str());
    if (auto* support = dynamic_cast<CPipeSupport*>(item)) support->SetKind(CPipeSupport::Displacement);
    Row(1 + count / 3)->SetExtraDataId(1 + count % 3, item->GetId());
    ++count;
  }

  // A second mass: its type list holds two records.
  Add<CPipeMass>(++count, "second mass");
  Row(6)->SetExtraDataId3(count);

  std::vector<int> inUse;
  for (int save = 0; save < 3; ++save) {
    ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
    inUse.push_back(RecordsInUse());
    // Each kind's type list holds exactly the records of its items.
    for (const ElementDataKind* kind : AllElementDataKinds()) {
      const uint8_t* head = TypeListHeadForType(kind->recordType);
      ASSERT_NE(head, nullptr) << kind->recordType;
      int expected = static_cast<int>(RecordsOfType(kind->recordType).size());
      EXPECT_EQ(CountTypeList(ReadWord(head)), expected) << "record type " << kind->recordType;
      EXPECT_EQ(expected, kind->recordType == 16 ? 2 : 1) << "record type " << kind->recordType;
    }
  }
  EXPECT_EQ(inUse[1], inUse[0]);
  EXPECT_EQ(inUse[2], inUse[0]);
  EXPECT_EQ(static_cast<int>(RecordsOfType(name_record::kType).size()), count);

  Reopen();
  EXPECT_EQ(Objects().GetCountByType(PipeExtraData), count);
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  EXPECT_EQ(RecordsInUse(), inUse[0]);
}

}  // namespace
}  // namespace tarvex::test
