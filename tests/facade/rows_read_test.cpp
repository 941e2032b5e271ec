// Reading row records into CPipeRow objects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "facade/piping_fixture.h"
#include "records/row_record.h"
#include "support/case_names.h"
#include "units/unit_tables.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
namespace rr = row_record;

using RowsRead = PipingStore;

TEST_F(RowsRead, RowFieldsComeFromTheRecord) {
  RowFields fields;
  fields.kind = ' ';
  fields.label = "P10  ";
  fields.coords = {"1.5", "-2", "3e2"};
  fields.values = {1.5f, -2.0f, 300.0f};
  fields.flags = row_flags::kNewDef | row_flags::kNewLoad | 0x40;
  fields.analysisWord2 = 1234;
  fields.analysisWord1 = -7;
  PutRowRecord(1, 10, fields);
  ReadModel();

  CPipeRow* row = Row(1);
  ASSERT_NE(row, nullptr);
  EXPECT_STREQ(row->GetLabel(), "P10");
  EXPECT_STREQ(row->GetKind(), "To");
  EXPECT_STREQ(row->GetCoord1(), "1.5     ");
  EXPECT_STREQ(row->GetCoord2(), "-2      ");
  EXPECT_STREQ(row->GetCoord3(), "3e2     ");
  EXPECT_EQ(row->GetValue1(), 1.5f);
  EXPECT_EQ(row->GetValue3(), 300.0f);
  EXPECT_TRUE(row->IsNewDef());
  EXPECT_FALSE(row->IsNewMaterial());
  EXPECT_TRUE(row->IsNewLoad());
  EXPECT_EQ(row->GetAnalysisWord2(), 1234);
  EXPECT_EQ(row->GetAnalysisWord1(), -7);
  EXPECT_TRUE(row->IsCoordPlain1() && row->IsCoordPlain2() && row->IsCoordPlain3());
  EXPECT_FALSE(row->IsRepeatedLabel());
  EXPECT_EQ(row->GetDefId(), 0);
  EXPECT_EQ(row->GetMaterialId(), 0);
  EXPECT_EQ(row->GetCenterId(), 0);
}

TEST_F(RowsRead, TheIdIsTheWordAtBytesTwoAndThree) {
  PutRowRecord(1, 10, {.id = 7});
  ReadModel();
  EXPECT_EQ(Row(1), nullptr);
  EXPECT_NE(Row(7), nullptr);
}

TEST_F(RowsRead, LabelOfEightCharactersWithoutNulKeepsSeven) {
  PutRowRecord(1, 10, {.label = "ABCDEFGH"});
  ReadModel();
  EXPECT_STREQ(Row(1)->GetLabel(), "ABCDEFG");
}

TEST_F(RowsRead, KindLetters) {
  const struct {
    char letter;
    const char* kind;
  } cases[] = {{'F', "From"}, {'f', "From"}, {'T', "To"}, {'t', "To"}, {' ', "To"},
               {'\0', "To"},  {'C', "Comment"}, {'c', "Comment"}, {'X', "From"}};
  int position = 1;
  for (const auto& c : cases) PutRowRecord(position, 10 + position, {.kind = c.letter}), ++position;
  ReadModel();
  position = 1;
  for (const auto& c : cases) EXPECT_STREQ(Row(position++)->GetKind(), c.kind) << "letter " << int(c.letter);
}

TEST_F(RowsRead, RepeatedLabelsIgnoreCaseAndNeedALowerId) {
  const char* labels[] = {"A1", "B", "a1", "A1"};
  for (int p = 1; p <= 4; ++p) PutRowRecord(p, 10 + p, {.label = labels[p - 1]});
  ReadModel();
  EXPECT_FALSE(Row(1)->IsRepeatedLabel());
  EXPECT_FALSE(Row(2)->IsRepeatedLabel());
  EXPECT_TRUE(Row(3)->IsRepeatedLabel());
  EXPECT_TRUE(Row(4)->IsRepeatedLabel());
}

TEST_F(RowsRead, ALabelMetFirstAtAHigherIdIsNoRepeat) {
  PutRowRecord(1, 11, {.id = 5, .label = "A"});
  PutRowRecord(2, 12, {.id = 3, .label = "A"});
  ReadModel();
  EXPECT_FALSE(Row(5)->IsRepeatedLabel());
  EXPECT_FALSE(Row(3)->IsRepeatedLabel());
}

// Feet-inch texts mark a coordinate as not plain; in the metric systems the
// record keeps only the number of feet.
struct FeetInchCase {
  int inputSystem;
  const char* coord1;
  const char* coord2;
};

void PrintTo(const FeetInchCase& c, std::ostream* os) { *os << "input system " << c.inputSystem; }

class RowsReadFeetInches : public PipingStore, public ::testing::WithParamInterface<FeetInchCase> {};

TEST_P(RowsReadFeetInches, Coordinates) {
  SelectUnitTables(GetParam().inputSystem, GetParam().inputSystem);
  PutRowRecord(1, 10, {.coords = {"5'6\"", "6\"", "12"}});
  ReadModel();
  CPipeRow* row = Row(1);
  EXPECT_STREQ(row->GetCoord1(), GetParam().coord1);
  EXPECT_STREQ(row->GetCoord2(), GetParam().coord2);
  EXPECT_STREQ(row->GetCoord3(), "12      ");
  EXPECT_FALSE(row->IsCoordPlain1());
  EXPECT_FALSE(row->IsCoordPlain2());
  EXPECT_TRUE(row->IsCoordPlain3());
  EXPECT_EQ(RowAt(1).Text(rr::kCoords[0], rr::kCoordWidth), GetParam().coord1);
}

INSTANTIATE_TEST_SUITE_P(InputSystems, RowsReadFeetInches,
                         ::testing::Values(FeetInchCase{1, "5'6\"    ", "6\"      "}, FeetInchCase{2, "5.5", "0.5"},
                                           FeetInchCase{3, "5.5", "0.5"}), tarvex::testing::ReadableCaseName());

TEST_F(RowsRead, PositionsWithoutARowRecordMakeNothing) {
  PutRowRecord(1, 10, {});
  SetRow(2, 0);             // no record
  SetRow(3, 500);           // outside the store
  Put(13, 41);              // another type
  SetRow(4, 13);
  PutRowRecord(5, 15, {.type = row_record::kBendType});
  ReadModel();
  EXPECT_NE(Row(1), nullptr);
  for (int p = 2; p <= 4; ++p) EXPECT_EQ(Row(p), nullptr) << p;
  EXPECT_NE(Row(5), nullptr);
  EXPECT_EQ(inventory.GetCountByType(TarvexPipeDb::PipeRow), 2);
}

// Element data are numbered over the whole model, in row and slot order.
TEST_F(RowsRead, ElementDataIdsRunOverTheRows) {
  Put(30, record_type::kAnchor);
  Put(31, record_type::kAnchor);
  Put(32, record_type::kAnchor);
  PutRowRecord(1, 10, {.slots = {0, 30, 31}});
  PutRowRecord(2, 11, {.slots = {32, 0, 0}});
  ReadModel();
  EXPECT_EQ(Row(1)->GetExtraDataId1(), 0);
  EXPECT_EQ(Row(1)->GetExtraDataId2(), 1);
  EXPECT_EQ(Row(1)->GetExtraDataId3(), 2);
  EXPECT_EQ(Row(2)->GetExtraDataId1(), 3);
  EXPECT_EQ(inventory.GetCountByType(TarvexPipeDb::PipeExtraData), 3);
}

TEST_F(RowsRead, UpdateRowAnalysisWordsCopiesBothWords) {
  PutRowRecord(1, 10, {.analysisWord2 = 1, .analysisWord1 = 2});
  PutCommentRecord(2, 11, "note");
  ReadModel();
  RowAt(1).SetWord(rr::kAnalysisWord2, 30);
  RowAt(1).SetWord(rr::kAnalysisWord1, 40);
  for (int p = 1; p <= 2; ++p) UpdateRowAnalysisWords(p, inventory);
  EXPECT_EQ(Row(1)->GetAnalysisWord2(), 30);
  EXPECT_EQ(Row(1)->GetAnalysisWord1(), 40);
  EXPECT_STREQ(Comment(2)->GetCommentText(), "note");
}

}  // namespace
