// Content of older programs that every read brings to the current form.
#include <gtest/gtest.h>

#include <cstring>

#include "store/load_combo_record.h"
#include "store/model_file.h"
#include "store/model_file_fixture.h"
#include "store/record_store.h"
#include "store/support_record.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
namespace mh = model_header;

class ModelFileUpgrades : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    model_ = SmallModel(2, 0);
    for (int r = 1; r <= 32; ++r) std::memset(model_.Record(r), 0, kRecordSize);
  }

  // Writes the model, reads it back and answers the record store.
  void ReadBack() {
    WriteAll(folder_ / "old.dbs", Version1File{model_}.Bytes());
    ASSERT_TRUE(ReadModelFile((folder_ / "old").string()));
  }

  TempFolder folder_;
  ModelContent model_;
};

// A combination record as older programs wrote it: the count at byte 10,
// twelve 4-byte masks from byte 12.
void PutOlderCombinationRecord(uint8_t* record, uint8_t count, int16_t flags) {
  record[0] = load_combo_record::kRecordType;
  WriteWord(record + load_combo_record::kFlags, flags);
  record[4] = 0x44;  // bytes 4 .. 7 keep whatever they hold
  record[7] = 0x77;
  record[older_load_combo_record::kCount] = count;
  for (int i = 0; i < kMaxLoadCombinations; ++i)
    WriteInt32(record + older_load_combo_record::CaseMask(i), 0x10203040 + i * 0x01010101);
}

TEST_F(ModelFileUpgrades, OlderCombinationRecordTakesTheCurrentLayout) {
  PutOlderCombinationRecord(model_.Record(5), 3, load_combo_record::kRegenerateFlag);
  model_.SetHeaderWord(mh::kLoadComboRecord, 5);
  ReadBack();

  const uint8_t* r = GetRecord(5);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r[0], 61);
  EXPECT_EQ(r[load_combo_record::kCount], 3);
  EXPECT_EQ(ReadWord(r + load_combo_record::kFlags),
            load_combo_record::kRegenerateFlag | load_combo_record::kCurrentLayoutFlag);
  EXPECT_EQ(r[4], 0x44);
  EXPECT_EQ(r[7], 0x77);
  for (int i = 0; i < kMaxLoadCombinations; ++i) {
    EXPECT_EQ(ReadInt32(r + load_combo_record::CaseMask(i)), 0x10203040 + i * 0x01010101) << "mask " << i;
    EXPECT_EQ(ReadWord(r + load_combo_record::FactorChain(i)), 0) << "chain " << i;
  }
}

TEST_F(ModelFileUpgrades, CurrentCombinationRecordIsLeftAlone) {
  PutOlderCombinationRecord(model_.Record(5), 3, load_combo_record::kCurrentLayoutFlag);
  model_.SetHeaderWord(mh::kLoadComboRecord, 5);
  RecordBlock before = model_.blocks[0];
  ReadBack();
  EXPECT_EQ(*State().blocks[1], before);
}

TEST_F(ModelFileUpgrades, ARecordOfAnotherTypeNamedAsTheCombinationRecordIsLeftAlone) {
  PutOlderCombinationRecord(model_.Record(5), 3, 0);
  model_.Record(5)[0] = 42;
  model_.SetHeaderWord(mh::kLoadComboRecord, 5);
  RecordBlock before = model_.blocks[0];
  ReadBack();
  EXPECT_EQ(*State().blocks[1], before);
}

TEST_F(ModelFileUpgrades, CombinationRecordOutsideTheStoreIsIgnored) {
  model_.SetHeaderWord(mh::kLoadComboRecord, 900);
  ReadBack();
  EXPECT_EQ(ReadWord(State().header.modelHeader.data() + mh::kLoadComboRecord), 900);
}

class ElementRecordUpgrade : public ModelFileUpgrades {
 protected:
  // A support of the given type byte and kind code, linked after `previous`
  // in the list of type-12 and type-26 records.
  void PutSupport(int index, int8_t type, uint8_t code, int previous) {
    uint8_t* r = model_.Record(index);
    r[0] = static_cast<uint8_t>(type);
    r[support_record::kKindCode] = code;
    std::memcpy(r + support_record::kStiffness, "12.5    ", 9);
    std::memcpy(r + support_record::kVector0, "0.707   ", 9);
    WriteWord(r + record_common::kListPrev, static_cast<int16_t>(previous));
    if (previous != 0) {
      WriteWord(model_.Record(previous) + record_common::kListNext, static_cast<int16_t>(index));
    } else {
      model_.SetHeaderWord(mh::kListType12And26 + mh::kListHeadAfterCount, index);
    }
  }
  void SetUp() override {
    ModelFileUpgrades::SetUp();
    model_.ModelHeader()[mh::kElementUpgradeDone] = 0;
    model_.Record(4)[0] = support_continuation_record::kType;
    PutSupport(2, 12, support_record::kCodeRigid, 0);  // no continuation record yet
    PutSupport(3, 12, support_record::kCodeInclined, 2);
    WriteWord(model_.Record(3) + support_record::kContinuation, 4);
    PutSupport(6, 12, support_record::kCodeGuide, 3);
    PutSupport(7, 26, support_record::kCodeRigid, 6);  // a cut shares the list: not a support
    PutSupport(8, 12, support_record::kCodeLinestop, 7);
    PutSupport(9, 12, 2, 8);                           // a spring: nothing to upgrade
  }
  static std::string Field(const uint8_t* record, int offset) {
    return std::string(reinterpret_cast<const char*>(record + offset), kSupportFieldSize);
  }
};

TEST_F(ElementRecordUpgrade, SupportsOfOlderModelsAreUpgradedOnce) {
  ReadBack();
  EXPECT_EQ(State().header.modelHeader[mh::kElementUpgradeDone], 1);
  const std::string vector0("0.707   \0", 9);

  int created = ReadWord(GetRecord(2) + support_record::kContinuation);
  ASSERT_NE(created, 0) << "the rigid support gets a continuation record";
  ASSERT_NE(GetRecord(created), nullptr);
  EXPECT_EQ(Field(GetRecord(created), support_continuation_record::kVector1), vector0);
  EXPECT_EQ(Field(GetRecord(created), support_continuation_record::kVector2), vector0);

  EXPECT_EQ(ReadWord(GetRecord(3) + support_record::kContinuation), 4);
  EXPECT_EQ(Field(GetRecord(4), support_continuation_record::kVector1), vector0);
  EXPECT_EQ(Field(GetRecord(4), support_continuation_record::kVector2), vector0);

  for (int guideOrLinestop : {6, 8})
    EXPECT_EQ(Field(GetRecord(guideOrLinestop), support_record::kStiffness), std::string("Rigid   \0", 9));
  EXPECT_EQ(ReadWord(GetRecord(7) + support_record::kContinuation), 0) << "type 26 is no support";
  EXPECT_EQ(Field(GetRecord(9), support_record::kStiffness), std::string("12.5    \0", 9));
}

// A continuation word of a damaged file that names the support itself or a
// record of another kind: neither gets the vector.
TEST_F(ElementRecordUpgrade, AContinuationWordNamingNoContinuationRecordWritesNothing) {
  for (int named : {3, 9}) {
    SCOPED_TRACE(named);
    ResetState();
    WriteWord(model_.Record(3) + support_record::kContinuation, static_cast<int16_t>(named));
    const std::vector<uint8_t> before(model_.Record(named), model_.Record(named) + kRecordSize);
    ReadBack();
    EXPECT_EQ(std::vector<uint8_t>(GetRecord(named), GetRecord(named) + kRecordSize), before);
    EXPECT_EQ(ReadWord(GetRecord(3) + support_record::kContinuation), named);
  }
}

TEST_F(ElementRecordUpgrade, ModelsMarkedUpgradedAreLeftAlone) {
  model_.ModelHeader()[mh::kElementUpgradeDone] = 1;
  std::vector<RecordBlock> before = model_.blocks;
  ReadBack();
  EXPECT_EQ(*State().blocks[1], before[0]);
  EXPECT_EQ(ReadWord(State().header.modelHeader.data() + mh::kBlockCount), 2);
}

TEST_F(ElementRecordUpgrade, ALoopInTheListEnds) {
  WriteWord(model_.Record(9) + record_common::kListNext, 2);  // back to the first
  ReadBack();
  EXPECT_EQ(State().header.modelHeader[mh::kElementUpgradeDone], 1);
  EXPECT_EQ(Field(GetRecord(6), support_record::kStiffness), std::string("Rigid   \0", 9));
}

}  // namespace
