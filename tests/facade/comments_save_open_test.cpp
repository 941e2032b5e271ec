// Comments through the facade: texts and positions shared with rows.
#include <gtest/gtest.h>

#include <string>

#include "facade/piping_model.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
using CommentsSaveOpen = PipingModelTest;

TEST_F(CommentsSaveOpen, ACommentBeyondTheRowsSetsTheRowCount) {
  AddRow(1, "A", "From");
  AddRow(2, "B");
  CPipeComment* comment = Add<CPipeComment>(5, "C.5");
  comment->SetCommentText(std::string(80, 'k').c_str());
  Add<CPipeComment>(3)->SetCommentText("between");
  SaveAndReopen();
  EXPECT_EQ(RowCount(), 5);
  EXPECT_EQ(RowIndexEntry(4), 0);
  EXPECT_EQ(Objects().GetCountByType(PipeComment), 2);
  EXPECT_EQ(std::string(Comment(5)->GetCommentText()), std::string(75, 'k'));
  EXPECT_STREQ(Comment(5)->GetLabel(), "");
  EXPECT_STREQ(Comment(3)->GetCommentText(), "between");
  EXPECT_NE(Row(2), nullptr);
}

// Rows walk past comments: the row after one still shares the definition
// of the row before it.
TEST_F(CommentsSaveOpen, RowsAroundACommentShareTheirDefinition) {
  AddDefinition(1, "1", 4.0f);
  AddRow(1, "A", "From")->SetDefId(1);
  Add<CPipeComment>(2)->SetCommentText("note");
  AddRow(3, "B")->SetDefId(1);
  SaveAndReopen();
  EXPECT_TRUE(Row(1)->IsNewDef());
  EXPECT_FALSE(Row(3)->IsNewDef());
  EXPECT_EQ(Row(3)->GetDefId(), 1);
}

}  // namespace
}  // namespace tarvex::test
