// The view settings between their records and their object.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "../support/store_builder.h"
#include "config/view_settings.h"
#include "store/record_store.h"
#include "store/store_counters.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_view_settings.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;

std::vector<uint8_t> Bytes(const uint8_t* at) { return std::vector<uint8_t>(at, at + kRecordSize); }

// A view-settings record whose bytes tell it apart from every other.
void PutViewRecord(int index, char type) {
  RecordView record = Put(index, type);
  for (int k = 1; k < kRecordSize; ++k) record.SetByte(k, static_cast<uint8_t>(index + k));
}

class ViewSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeStore(32); }
  void TearDown() override { ResetState(); }

  CPipeViewSettings* Held() {
    return dynamic_cast<CPipeViewSettings*>(inventory_.GetObjectById(kViewSettingsId, PipeViewSettings));
  }

  CObjectInventory inventory_;
};

TEST_F(ViewSettingsTest, OneRecordOfEachTypeFillsTheThreeImages) {
  PutViewRecord(3, 'd');
  PutViewRecord(9, 'e');
  PutViewRecord(32, 'f');  // the last record of the store counts too
  LoadViewSettings(inventory_);
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(inventory_.GetCountByType(PipeViewSettings), 1);
  EXPECT_EQ(Bytes(Held()->GetSettingsD()), Bytes(GetRecord(3)));
  EXPECT_EQ(Bytes(Held()->GetSettingsE()), Bytes(GetRecord(9)));
  EXPECT_EQ(Bytes(Held()->GetSettingsF()), Bytes(GetRecord(32)));
}

TEST_F(ViewSettingsTest, AStoreWithoutViewSettingsRecordsMakesNoObject) {
  Put(4, 1);
  LoadViewSettings(inventory_);
  EXPECT_EQ(Held(), nullptr);
}

TEST_F(ViewSettingsTest, TheHigherOfTwoRecordsGivesTheImageAndASaveOverwritesBoth) {
  PutViewRecord(5, 'e');
  PutViewRecord(12, 'e');
  LoadViewSettings(inventory_);
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Bytes(Held()->GetSettingsE()), Bytes(GetRecord(12)));

  WriteViewSettings(inventory_);
  EXPECT_EQ(Bytes(GetRecord(5)), Bytes(Held()->GetSettingsE()));
  EXPECT_EQ(Bytes(GetRecord(12)), Bytes(Held()->GetSettingsE()));
}

TEST_F(ViewSettingsTest, ALoadRefreshesTheObjectInHand) {
  PutViewRecord(2, 'd');
  LoadViewSettings(inventory_);
  CPipeViewSettings* first = Held();
  PutViewRecord(2, 'f');
  LoadViewSettings(inventory_);
  EXPECT_EQ(Held(), first);
  EXPECT_EQ(Bytes(Held()->GetSettingsF()), Bytes(GetRecord(2)));
  EXPECT_EQ(Held()->GetSettingsD()[0], 'd');
}

TEST_F(ViewSettingsTest, AnImageWithoutARecordGetsANewOne) {
  PutViewRecord(1, 'd');
  PutViewRecord(2, 'e');
  RebuildFreeList();
  LoadViewSettings(inventory_);
  uint8_t image[kRecordSize];
  for (int k = 0; k < kRecordSize; ++k) image[k] = static_cast<uint8_t>(200 - k);
  image[0] = 'f';
  Held()->SetSettingsF(image);

  WriteViewSettings(inventory_);
  int found = 0;
  for (int index = 1; index <= RecordCount(); ++index)
    if (Bytes(GetRecord(index)) == Bytes(image)) ++found;
  EXPECT_EQ(found, 1);
}

// A new object's images are all zero: written as they are they made
// records of type 0, which the next open does not read and the next save
// adds again. Such an image writes nothing, and an image of a host that
// leaves the first byte out keeps its record's type.
TEST_F(ViewSettingsTest, AnImageNeverFilledWritesNothingAndAnImageKeepsItsType) {
  PutViewRecord(4, 'e');
  const std::vector<uint8_t> e = Bytes(GetRecord(4));
  auto settings = std::make_unique<CPipeViewSettings>();
  settings->SetId(kViewSettingsId);
  uint8_t image[kRecordSize] = {};
  image[1] = 7;  // bytes 1-79 given, the type byte left 0
  settings->SetSettingsF(image);
  inventory_.AddObject(settings.release());
  RebuildFreeList();
  const size_t freeBefore = FreeList().size();

  WriteViewSettings(inventory_);
  EXPECT_EQ(FreeList().size(), freeBefore - 1);  // the f record alone
  EXPECT_EQ(Bytes(GetRecord(4)), e);
  int untyped = 0, f = 0;
  for (int index = 1; index <= RecordCount(); ++index) {
    untyped += TypeAt(index) == 0;
    if (TypeAt(index) == 'f') {
      ++f;
      EXPECT_EQ(GetRecord(index)[1], 7);
    }
  }
  EXPECT_EQ(untyped, 0);
  EXPECT_EQ(f, 1);

  // Read back, the images are what was given (the f image with its type).
  CObjectInventory reopened;
  LoadViewSettings(reopened);
  auto* read = dynamic_cast<CPipeViewSettings*>(reopened.GetObjectById(kViewSettingsId, PipeViewSettings));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetSettingsF()[0], 'f');
  EXPECT_EQ(read->GetSettingsF()[1], 7);
  EXPECT_EQ(Bytes(read->GetSettingsD()), std::vector<uint8_t>(kRecordSize, 0));
}

TEST_F(ViewSettingsTest, AFullStoreLeavesTheMissingRecordsOut) {
  MakeStore(kMaxRecords);
  for (int index = 1; index <= kMaxRecords; ++index) Put(index, 1);
  SetFreeListHead(0);
  PutViewRecord(7, 'd');
  LoadViewSettings(inventory_);
  WriteViewSettings(inventory_);
  EXPECT_EQ(RecordCount(), kMaxRecords);
  EXPECT_EQ(TypeAt(7), 'd');
}

TEST_F(ViewSettingsTest, WithoutTheObjectNothingIsWritten) {
  PutViewRecord(6, 'd');
  const std::vector<uint8_t> before = Bytes(GetRecord(6));
  RebuildFreeList();
  WriteViewSettings(inventory_);
  EXPECT_EQ(Bytes(GetRecord(6)), before);
  EXPECT_EQ(FreeList().size(), 31u);
}

}  // namespace
}  // namespace tarvex::test
