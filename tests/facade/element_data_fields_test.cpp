#include <gtest/gtest.h>

#include <cmath>

#include "facade/element_data_records.h"
#include "records/element_data_fields.h"
#include "records/element_data_record.h"
#include "text/no_value.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;

constexpr int kField = 20;

// Record 1 of a fresh store of 16 records.
RecordView FreshRecord() {
  MakeStore(16);
  return Put(1, 10);
}

class ElementDataFields : public ::testing::Test {
 protected:
  RecordView record_ = FreshRecord();
};

TEST_F(ElementDataFields, NumberFieldsHoldAtMostEightCharactersAndTheirTerminator) {
  struct Case {
    float value;
    std::string bytes;
  };
  const Case cases[] = {
      {0.25f, Padded("0.25")},
      {0.0f, Padded("0")},
      {-1.5e-7f, Padded("-1.5e-7")},
      {123456789.0f, Padded("1.235e+8")},
      {NoValue(), Padded("        ")},
  };
  for (const Case& c : cases) {
    RecordView record = FreshRecord();
    WriteNumberField(record, kField, c.value);
    EXPECT_EQ(FieldBytes(record, kField), c.bytes) << c.value;
    EXPECT_EQ(record.Byte(kField + kNumberFieldWidth), 0) << "the next field is untouched";
  }
}

TEST_F(ElementDataFields, BlankAllowedFieldsAreSevenSpacesWhenNoValueIsGiven) {
  WriteBlankAllowedField(record_, kField, NoValue());
  EXPECT_EQ(FieldBytes(record_, kField), Padded("       "));
  // The value is written over the blanks: the spaces after its NUL stay.
  WriteBlankAllowedField(record_, kField + 9, 2.5f);
  EXPECT_EQ(FieldBytes(record_, kField + 9), std::string("2.5\0   \0\0", 9));
}

TEST_F(ElementDataFields, BlankFieldsReadAsZeroOrAsNoValueWhereBlankIsAllowed) {
  struct Case {
    std::string text;
    float plain;
    bool blank;
  };
  const Case cases[] = {
      {"", 0.0f, true},
      {"        ", 0.0f, true},
      {"  1.5", 1.5f, false},
      {"-2e+003", -2000.0f, false},
      {"abc", 0.0f, false},
      {"3.5abc", 3.5f, false},
  };
  for (const Case& c : cases) {
    std::memset(record_.Bytes() + kField, 0, 9);
    PutText(record_, kField, c.text);
    EXPECT_EQ(ReadNumberField(record_, kField), c.plain) << c.text;
    float allowed = ReadBlankAllowedField(record_, kField);
    if (c.blank)
      EXPECT_TRUE(IsNoValue(allowed)) << c.text;
    else
      EXPECT_EQ(allowed, c.plain) << c.text;
  }
}

TEST_F(ElementDataFields, AnUnterminatedFieldIsReadNoFurtherThanItsNineBytes) {
  PutText(record_, kField, "123456789");
  PutText(record_, kField + 9, "5");
  EXPECT_EQ(ReadNumberField(record_, kField), 123456789.0f);
}

TEST_F(ElementDataFields, StiffnessTextsForRigidAndFreeOnlyWhenExact) {
  struct Case {
    float value;
    std::string bytes;
  };
  const Case cases[] = {
      {1.0e10f, Padded("Rigid")},
      {1.0f, Padded("Free")},
      {2.5f, Padded("2.5")},
      {std::nextafter(1.0e10f, 0.0f), Padded("1e+010")},
      {NoValue(), Padded("        ")},
  };
  for (const Case& c : cases) {
    std::memset(record_.Bytes() + kField, 0, 9);
    WriteStiffnessField(record_, kField, c.value);
    EXPECT_EQ(FieldBytes(record_, kField), c.bytes) << c.value;
  }
}

TEST_F(ElementDataFields, StiffnessWordsReadInAnyCaseWithTrailingSpaces) {
  struct Case {
    std::string text;
    float value;
  };
  const Case cases[] = {
      {"Rigid", 1.0e10f}, {"rigid ", 1.0e10f}, {"RIGID    ", 1.0e10f}, {"Free", 1.0f},
      {"fREE", 1.0f},     {"3.25", 3.25f},     {"Rigidly", 0.0f},      {" Rigid", 0.0f},
      {"", 0.0f},
  };
  for (const Case& c : cases) {
    std::memset(record_.Bytes() + kField, 0, 9);
    PutText(record_, kField, c.text);
    EXPECT_EQ(ReadStiffnessField(record_, kField), c.value) << c.text;
  }
}

TEST_F(ElementDataFields, ShortTextsAreCutAtTheirLimitWithoutTerminator) {
  WriteShortText(record_, kField, 4, "Farther");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(record_.Bytes() + kField), 5), std::string("Fart\0", 5));
  WriteShortText(record_, kField, 4, "ab");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(record_.Bytes() + kField), 4), std::string("ab\0\0", 4));
}

TEST_F(ElementDataFields, ShortTextsReadToTheNextNulWithinMemberAndRecord) {
  PutText(record_, 30, "abcdefghijklmnopqrst");
  EXPECT_EQ(ReadShortText(record_, 30, 16), "abcdefghijklmno");
  PutText(record_, 75, "vwxyz");
  EXPECT_EQ(ReadShortText(record_, 75, 16), "vwxyz") << "never past byte 79";
  WriteLocation(record_, "Near");
  EXPECT_EQ(record_.Byte(element_data_record::kLocationEnd), 0);
  EXPECT_EQ(ReadLocation(record_, 16), "Near");
}

TEST_F(ElementDataFields, ContinuationRecordsAreZeroedTypedAndLinked) {
  uint8_t* taken = TakeContinuationRecord(record_, 22);
  ASSERT_NE(taken, nullptr);
  int index = record_.Word(22);
  EXPECT_EQ(GetRecord(index), taken);
  EXPECT_EQ(LinkedRecord(record_, 22), taken);
  RecordView cont(taken);
  EXPECT_EQ(cont.Type(), continuation_record::kType);
  for (int i = 1; i < kRecordSize; ++i) EXPECT_EQ(cont.Byte(i), 0) << i;
  EXPECT_EQ(continuation_record::Field(7), 67);
}

TEST_F(ElementDataFields, AFullStoreGivesNoContinuationAndLeavesTheLinkZero) {
  MakeStore(kMaxRecords);
  for (int i = 1; i <= kMaxRecords; ++i) Put(i, 1);
  SetFreeListHead(0);
  RecordView record = At(1);
  EXPECT_EQ(TakeContinuationRecord(record, 22), nullptr);
  EXPECT_EQ(record.Word(22), 0);
  EXPECT_EQ(LinkedRecord(record, 22), nullptr);
}

}  // namespace
