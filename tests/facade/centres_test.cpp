// Bend centres: the radius word both ways, NormaliseRadiusWord, and the
// centre record that a save makes for a bend.
#include <gtest/gtest.h>

#include "facade/piping_fixture.h"
#include "records/centre_record.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
namespace centre = centre_record;
namespace rr = row_record;

TEST(NormaliseRadiusWord, LongShortOrUnchanged) {
  const struct {
    const char* text;
    const char* word;
  } cases[] = {{"L", "Long"},   {"lg", "Long"},    {"LONG", "Long"}, {"s", "Short"}, {"Sh", "Short"},
               {"12.5", "12.5"}, {"", ""},         {" long", " long"}, {"1.5D", "1.5D"}};
  for (const auto& c : cases) EXPECT_EQ(NormaliseRadiusWord(c.text), c.word) << c.text;
}

using CentresRead = PipingStore;

TEST_F(CentresRead, ABendRowGetsACentreLabelledWithItsNormalisedWord) {
  PutRowRecord(1, 10, {.type = rr::kBendType, .word72 = 30});
  PutCentreRecord(30, 10, "lg");
  PutRowRecord(2, 11, {.type = rr::kBendType, .word72 = 31});
  PutCentreRecord(31, 11, "12.5");
  ReadModel();
  EXPECT_EQ(Row(1)->GetCenterId(), 1);
  EXPECT_EQ(Row(2)->GetCenterId(), 2);
  EXPECT_STREQ(Centre(1)->GetLabel(), "Long");
  EXPECT_STREQ(Centre(2)->GetLabel(), "12.5");
  // The open model's record takes the normalised word.
  EXPECT_EQ(At(30).Text(centre::kRadiusWord, centre::kRadiusWordLength), "Long");
  EXPECT_EQ(Centre(1)->GetCenterValue(0), 0.0f);
}

TEST_F(CentresRead, RowsWithoutACentreRecordHaveNoCentre) {
  PutRowRecord(1, 10, {.word72 = 30});  // type 1: the word is a label chain
  PutCentreRecord(30, 10, "Long");
  PutRowRecord(2, 11, {.type = rr::kBendType});
  PutRowRecord(3, 12, {.type = rr::kBendType, .word72 = 800});
  PutRowRecord(4, 13, {.type = rr::kBendType, .word72 = 10});  // not a centre record
  ReadModel();
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(Row(p)->GetCenterId(), 0) << p;
  EXPECT_EQ(inventory.GetCountByType(TarvexPipeDb::PipeCenter), 0);
  EXPECT_EQ(RowAt(4).Type(), rr::kBendType);  // untouched
}

// A save writes the bend's records; the centre record takes the row's texts
// and values, and the radius word last.
class CentresWrite : public PipingStore {
 protected:
  RecordView WriteBend(const char* radius) {
    CPipeRow* from = AddRow(1, "A");
    from->SetCoord1("0");
    CPipeRow* bend = AddRow(2, "B", "To");
    bend->SetCoord1("10");
    bend->SetCoord2("20");
    bend->SetValue3(7.5f);
    bend->SetCenterId(4);
    centreObject = Add<CPipeCenter>(4, radius);
    WriteModel();
    return At(RowAt(2).Word(rr::kBendCentre));
  }
  CPipeCenter* centreObject = nullptr;
};

TEST_F(CentresWrite, TheCentreRecordTakesTheRowsTextsAndItsRadiusWord) {
  RecordView centre = WriteBend("s");
  EXPECT_EQ(centre.Type(), centre::kType);
  EXPECT_EQ(centre.Word(centre::kOwner), RowIndexEntry(2));
  EXPECT_EQ(centre.Text(centre::kRadiusWord, centre::kRadiusWordLength), "Short");
  EXPECT_STREQ(centreObject->GetLabel(), "Short");  // the object changes too
  EXPECT_EQ(BytesOf(centre, 13, 39), BytesOf(RowAt(2), 13, 39));
  EXPECT_EQ(centre.Float(48), 7.5f);
}

TEST_F(CentresWrite, ARadiusOfEightCharactersRunsIntoTheFirstText) {
  RecordView centre = WriteBend("12.50000");
  EXPECT_EQ(BytesOf(centre, centre::kRadiusWord, 9), std::string("12.50000\0", 9));
  EXPECT_EQ(BytesOf(centre, 15, 7), BytesOf(RowAt(2), 15, 7));
  EXPECT_STREQ(centreObject->GetLabel(), "12.50000");
}

TEST_F(CentresWrite, AWordStartingWithLIsLong) {
  RecordView centre = WriteBend("LongerThanEight");
  EXPECT_EQ(centre.Text(centre::kRadiusWord, 9), "Long");
  EXPECT_STREQ(centreObject->GetLabel(), "Long");
}

TEST_F(CentresWrite, ALongerRadiusKeepsEightCharactersInTheRecord) {
  RecordView centre = WriteBend("123456789");
  EXPECT_EQ(centre.Text(centre::kRadiusWord, 9), "12345678");
  EXPECT_STREQ(centreObject->GetLabel(), "123456789");
}

}  // namespace
