// Comments: the comment record both ways, at positions shared with rows.
#include <gtest/gtest.h>

#include <string>

#include "facade/piping_fixture.h"
#include "records/comment_record.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
namespace comment = comment_record;

using Comments = PipingStore;

TEST_F(Comments, ReadTakesTheIdFromTheRecordAndNoLabel) {
  PutRowRecord(1, 10, {});
  PutCommentRecord(2, 11, std::string(75, 'x'));
  At(11).SetWord(comment::kPosition, 6);
  At(11).SetByte(comment::kKind, 'Q');  // not tested on reading
  ReadModel();
  ASSERT_NE(Comment(6), nullptr);
  EXPECT_STREQ(Comment(6)->GetLabel(), "");
  EXPECT_EQ(std::string(Comment(6)->GetCommentText()), std::string(75, 'x'));
  EXPECT_STREQ(Comment(6)->GetKindText(), "Comment");
}

TEST_F(Comments, WriteFillsTheRecordAtItsPosition) {
  CPipeComment* comment = Add<CPipeComment>(3, "C.3");
  comment->SetCommentText(std::string(80, 'y').c_str());
  EXPECT_EQ(WriteModel(), 3);
  RecordView record = RowAt(3);
  EXPECT_EQ(record.Type(), comment::kType);
  EXPECT_EQ(record.Word(comment::kPosition), 3);
  EXPECT_EQ(record.Byte(comment::kKind), 'C');
  EXPECT_EQ(BytesOf(record, comment::kText, comment::kTextWidth), std::string(75, 'y'));
  EXPECT_EQ(record.Byte(1), 0);
  EXPECT_EQ(record.Byte(3), 0);

  CObjectInventory reread;
  PipingReadContext context;
  ReadRowOrComment(3, reread, context);
  auto* back = dynamic_cast<CPipeComment*>(reread.GetObjectById(3, TarvexPipeDb::PipeComment));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::string(back->GetCommentText()), std::string(75, 'y'));
  EXPECT_STREQ(back->GetLabel(), "");
}

TEST_F(Comments, AShortTextIsNulPaddedAndAnExistingRecordIsReused) {
  Put(40, 1).SetByte(70, 0x55);
  SetRow(2, 40);
  Add<CPipeComment>(2)->SetCommentText("hello");
  WriteModel();
  EXPECT_EQ(RowIndexEntry(2), 40);
  std::string expected = "hello";
  expected.resize(75, '\0');
  EXPECT_EQ(BytesOf(At(40), comment::kText, comment::kTextWidth), expected);
}

TEST_F(Comments, APositionBeyondTheRowsRaisesTheRowCount) {
  AddRow(1, "A");
  AddRow(2, "B", "To");
  Add<CPipeComment>(5)->SetCommentText("end");
  EXPECT_EQ(WriteModel(), 5);
  EXPECT_EQ(RowCount(), 5);
  EXPECT_EQ(RowIndexEntry(3), 0);
  EXPECT_EQ(RowIndexEntry(4), 0);
  EXPECT_EQ(RowAt(5).Type(), comment::kType);
}

TEST_F(Comments, APositionOutsideTheRowIndexIsNotWritten) {
  for (int id : {0, -1, 10000}) Add<CPipeComment>(id)->SetCommentText("lost");
  EXPECT_EQ(WriteModel(), 0);
  EXPECT_EQ(RowCount(), 0);
}

}  // namespace
