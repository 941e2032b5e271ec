// Displacements, anchors and supports written as the saver does, checked
// byte by byte, and loaded back as the loader does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "facade/element_data_records.h"
#include "records/restraint_records.h"
#include "store/record_store.h"
#include "support/element_data_members.h"
#include "support/kind_round_trip.h"
#include "support/restraint_cases.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "tarvexpipedb/pipe_row.h"
#include "text/no_value.h"
#include "translation/element_data/element_data_translation.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
using TarvexPipeDb::DisplacementTable;

// One item saved in slot 0 of a row record of a fresh store, as the saver
// writes it, and loaded back into another inventory, as the loader reads it.
class SlotTrip {
 public:
  SlotTrip() {
    ResetState();
    row_ = AllocRecord();
    Put(row_, record_type::kPoint);
  }

  int Row() const { return row_; }
  CPipeExtraData* Saved() const { return saved_; }

  // Saves the item; returns its record.
  RecordView Save(std::unique_ptr<CPipeExtraData> item) {
    item->SetId(1);
    saved_ = item.get();
    EXPECT_TRUE(savedInventory_.AddObject(item.release()));
    CPipeRow row;
    row.SetExtraDataId(1, 1);
    WriteRowElementData(row, row_, savedInventory_);
    return At(At(row_).Word(row_links::kElementSlots[0]));
  }

  template <class Object>
  const Object* Load() {
    CPipeRow row;
    ElementDataLoad load{loadedInventory_};
    LoadRowElementData(At(row_), row, load);
    return dynamic_cast<const Object*>(
        loadedInventory_.GetObjectById(row.GetExtraDataId(1), TarvexPipeDb::PipeExtraData));
  }

 private:
  int row_ = 0;
  CPipeExtraData* saved_ = nullptr;
  CObjectInventory savedInventory_;
  CObjectInventory loadedInventory_;
};

// The one name record of the store, or 0 when there is none.
int NameRecord() {
  std::vector<int> names = RecordsOfType(name_record::kType);
  EXPECT_LE(names.size(), 1u);
  return names.empty() ? 0 : names[0];
}

std::unique_ptr<CPipeSupport> MadeSupport(int32_t kind) {
  auto support = std::make_unique<CPipeSupport>();
  FullSupport(*support, kind);
  return support;
}

using RestraintRecordTest = KindRoundTrip;

TEST_F(RestraintRecordTest, Displacements) {
  RunRoundTrips<CPipeDispl>(displacement_record::kType, kDisplacementNameLink, DisplacementCases(), Of);
}

TEST_F(RestraintRecordTest, Anchors) {
  RunRoundTrips<CPipeAnchor>(anchor_record::kType, kAnchorNameLink, AnchorCases(), Of);
}

TEST_F(RestraintRecordTest, SupportsOfEveryKind) {
  RunRoundTrips<CPipeSupport>(support_record::kType, kSupportNameLink, SupportCases(), Of);
}

TEST(RestraintRoundTrip, ASavedSupportKeepsItsDirectionAtUnitLength) {
  SlotTrip trip;
  trip.Save(MadeSupport(CPipeSupport::Snubber));
  auto* saved = static_cast<CPipeSupport*>(trip.Saved());
  EXPECT_TRUE(SameBytes(saved->GetDirection(), std::array<float, 3>{3.0f / 5.0f, 0.0f, 4.0f / 5.0f}));
}

TEST(RestraintRoundTrip, SupportsOfNoKnownKindAreBareRecordsWithoutName) {
  for (int32_t kind : {0, 13, -1}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    SlotTrip trip;
    std::unique_ptr<CPipeSupport> support = MadeSupport(kind);
    support->SetLocation("Mid");
    RecordView record = trip.Save(std::move(support));
    ExpectRecordBytes(record, {ByteAt(0, support_record::kType), WordAt(8, trip.Row()), {12, "Mid"}});
    EXPECT_EQ(NameRecord(), 0);
    EXPECT_TRUE(RecordsOfType(support_continuation_record::kType).empty());

    CPipeSupport expectedBack;
    expectedBack.SetLocation("Mid");
    const CPipeSupport* loaded = trip.Load<CPipeSupport>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Of(*loaded), Of(expectedBack));
  }
}

TEST(RestraintRoundTrip, SupportStiffnessWordsAndLimits) {
  struct Case {
    int32_t kind;
    float stiffness;
    float value3;
    const char* text;
    int flagWord;
    float loadedStiffness;
  };
  using K = CPipeSupport::Kind;
  const Case cases[] = {
      {K::Spring, 1.0f, 0.0f, "Free", 0, 1.0f},
      {K::Spring, kRigidStiffness, 0.0f, "Rigid", 0, kRigidStiffness},
      {K::Oneway, 2.5f, 1.0e-7f, "2.5", 0, kRigidStiffness},  // value 3 too small for bit 3; stiffness not read
      {K::Limitstop, 2.5f, 2.0e-6f, "2.5", 8, 2.5f},
      {K::Guide, 2.5f, 5.0f, "2.5", 0, 2.5f},       // bit 3 only for kinds 10-12
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    SlotTrip trip;
    std::unique_ptr<CPipeSupport> support = MadeSupport(c.kind);
    support->SetStiffness(c.stiffness);
    support->SetSupportValue3(c.value3);
    RecordView record = trip.Save(std::move(support));
    EXPECT_EQ(FieldBytes(record, support_record::kStiffness), Padded(c.text));
    EXPECT_EQ(record.Word(element_data_record::kFlags), c.flagWord);
    const CPipeSupport* loaded = trip.Load<CPipeSupport>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(SameBits(loaded->GetStiffness(), c.loadedStiffness));
  }
}

TEST(RestraintRoundTrip, AZeroDirectionStaysZero) {
  SlotTrip trip;
  std::unique_ptr<CPipeSupport> support = MadeSupport(CPipeSupport::Snubber);
  support->SetDirection({0.0f, 0.0f, 0.0f});
  RecordView record = trip.Save(std::move(support));
  for (int field : support_record::kDirection) EXPECT_EQ(FieldBytes(record, field), Padded("0"));
  EXPECT_TRUE(SameBytes(static_cast<CPipeSupport*>(trip.Saved())->GetDirection(), std::array<float, 3>{}));
}

// --- Records written elsewhere ---

class RestraintRecordsRead : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeStore(32);
    PutRow(1, 1, {2, 0, 0});
  }
  template <class Object>
  const Object* Load() {
    CPipeRow row;
    ElementDataLoad load{inventory_};
    LoadRowElementData(At(1), row, load);
    return dynamic_cast<const Object*>(inventory_.GetObjectById(row.GetExtraDataId(1), TarvexPipeDb::PipeExtraData));
  }
  CObjectInventory inventory_;
};

TEST_F(RestraintRecordsRead, ASupportWithoutContinuationKeepsThoseMembersAtDefaults) {
  RecordView record = PutElement(2, support_record::kType, 1);
  record.SetByte(support_record::kKindCode, 12);
  PutText(record, support_record::kStiffness, "rigid ");
  PutText(record, support_record::kVector0, "4");
  PutText(record, support_record::kDirection[2], "1");
  record.SetWord(support_record::kContinuation, 0);
  const CPipeSupport* loaded = Load<CPipeSupport>();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetKind(), CPipeSupport::Displacement);
  EXPECT_EQ(loaded->GetStiffness(), kRigidStiffness);
  EXPECT_TRUE(SameBytes(loaded->GetSupportVector(), std::array<float, 3>{4.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(SameBytes(loaded->GetDirection(), std::array<float, 3>{0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(loaded->GetSupportValue3(), 0.0f);
  EXPECT_STREQ(loaded->GetLabel(), "");
}

TEST_F(RestraintRecordsRead, AnUnknownKindCodeReadsOnlyTheLocation) {
  RecordView record = PutElement(2, support_record::kType, 1);
  PutText(record, element_data_record::kLocation, "Far");
  record.SetByte(support_record::kKindCode, 13);
  PutText(record, support_record::kStiffness, "2.5");
  PutText(record, support_record::kValue1, "3");
  const CPipeSupport* loaded = Load<CPipeSupport>();
  ASSERT_NE(loaded, nullptr);
  CPipeSupport expected;
  expected.SetLocation("Far");
  EXPECT_EQ(Of(*loaded), Of(expected));
}

TEST_F(RestraintRecordsRead, AMissingTableColumnStaysWithoutValues) {
  RecordView record = PutElement(2, anchor_record::kType, 1);
  record.SetWord(element_data_record::kFlags, static_cast<int16_t>(0x7FFF));
  PutText(record, anchor_record::kStiffness1[0], "free");
  RecordView column = Put(3, continuation_record::kType);
  PutText(column, continuation_record::Field(4), "  -7.25");
  PutText(column, continuation_record::Field(5), "   ");
  record.SetWord(anchor_record::kTableColumns[0], 0);
  record.SetWord(anchor_record::kTableColumns[1], 3);
  record.SetWord(anchor_record::kTableColumns[2], 999);  // beyond the store
  const CPipeAnchor* loaded = Load<CPipeAnchor>();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetAnchorFlag(), 1);
  EXPECT_EQ(loaded->GetStiffness1()[0], 1.0f);
  EXPECT_EQ(loaded->GetStiffness1()[1], 0.0f) << "an empty stiffness field reads as 0";
  DisplacementTable expected;
  for (auto& row : expected) row.fill(NoValue());
  expected[4][1] = -7.25f;
  EXPECT_TRUE(SameBytes(loaded->GetDisplacements(), expected));
}

}  // namespace
