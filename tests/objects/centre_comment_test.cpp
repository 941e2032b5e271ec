#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "objects/model_class_checks.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_comment.h"
#include "text/no_value.h"

namespace {

using model_class_checks::ExpectCopiesEveryMember;
using model_class_checks::ExpectSameAsCases;
using model_class_checks::ExpectSameFloat;

// --- CPipeCenter ---

CPipeCenter FilledCentre() {
  CPipeCenter c;
  c.SetId(2);
  c.SetLabel("LBL");
  for (int i = 0; i < CPipeCenter::kCenterValueCount; ++i) c.SetCenterValue(i, 1.5f + i);
  return c;
}

void ExpectSameCentreValues(const CPipeCenter& c, const CPipeCenter& s) {
  for (int i = 0; i < CPipeCenter::kCenterValueCount; ++i) ExpectSameFloat(c.GetCenterValue(i), s.GetCenterValue(i));
}

TEST(PipeCenter, DefaultsAndCopies) {
  CPipeCenter c;
  EXPECT_EQ(c.GetType(), TarvexPipeDb::PipeCenter);
  for (int i = 0; i < CPipeCenter::kCenterValueCount; ++i) EXPECT_EQ(c.GetCenterValue(i), 0.0f);
  ExpectCopiesEveryMember<CPipeCenter>(FilledCentre(), ExpectSameCentreValues);
}

TEST(PipeCenter, ConstructorFromPointer) {
  const CPipeCenter source = FilledCentre();
  const CPipeCenter copy(&source);
  EXPECT_EQ(copy.GetType(), TarvexPipeDb::PipeCenter);
  EXPECT_TRUE(copy.IsSameAs(source));

  const CPipeCenter bare(static_cast<const CPipeCenter*>(nullptr));
  EXPECT_EQ(bare.GetType(), 0);
  EXPECT_EQ(bare.GetId(), 0);
  EXPECT_STREQ(bare.GetLabel(), "");
  ExpectSameCentreValues(bare, CPipeCenter());
}

TEST(PipeCenter, SameAsComparesEachValueByValue) {
  ExpectSameAsCases<CPipeCenter>(FilledCentre(), {
      {"first value", [](CPipeCenter& c) { c.SetCenterValue(0, 9.0f); }, false},
      {"last value", [](CPipeCenter& c) { c.SetCenterValue(3, 9.0f); }, false},
      {"a value without a value", [](CPipeCenter& c) { c.SetCenterValue(1, tarvex::NoValue()); }, false},
  });
  CPipeCenter zero, negativeZero;
  negativeZero.SetCenterValue(2, -0.0f);
  EXPECT_TRUE(zero.IsSameAs(negativeZero));
}

// --- CPipeComment ---

CPipeComment FilledComment() {
  CPipeComment c;
  c.SetId(5);
  c.SetLabel("LBL");
  c.SetCommentText("Pump suction line");
  c.SetKindText("Note");
  return c;
}

TEST(PipeComment, DefaultsAndCopies) {
  CPipeComment c;
  EXPECT_EQ(c.GetType(), TarvexPipeDb::PipeComment);
  EXPECT_STREQ(c.GetCommentText(), "");
  EXPECT_STREQ(c.GetKindText(), "Comment");
  ExpectCopiesEveryMember<CPipeComment>(FilledComment(), [](const CPipeComment& a, const CPipeComment& s) {
    EXPECT_STREQ(a.GetCommentText(), s.GetCommentText());
    EXPECT_STREQ(a.GetKindText(), s.GetKindText());
  });
}

TEST(PipeComment, ConstructorFromPointer) {
  const CPipeComment source = FilledComment();
  const CPipeComment copy(&source);
  EXPECT_EQ(copy.GetType(), TarvexPipeDb::PipeComment);
  EXPECT_TRUE(copy.IsSameAs(source));

  const CPipeComment bare(static_cast<const CPipeComment*>(nullptr));
  EXPECT_EQ(bare.GetType(), 0);
  EXPECT_STREQ(bare.GetCommentText(), "");
  EXPECT_STREQ(bare.GetKindText(), "Comment");
}

TEST(PipeComment, SameAsComparesBothTextsExactly) {
  ExpectSameAsCases<CPipeComment>(FilledComment(), {
      {"kindText only", [](CPipeComment& c) { c.SetKindText("Comment"); }, false},
      {"commentText", [](CPipeComment& c) { c.SetCommentText("Pump discharge line"); }, false},
      {"commentText in another case", [](CPipeComment& c) { c.SetCommentText("PUMP SUCTION LINE"); }, false},
      {"commentText with a trailing space", [](CPipeComment& c) { c.SetCommentText("Pump suction line "); }, false},
  });
}

TEST(PipeComment, TextsAreCutToTheirFields) {
  CPipeComment c;
  c.SetCommentText(std::string(80, 'c').c_str());
  c.SetKindText("Commentary");
  EXPECT_EQ(std::string(c.GetCommentText()), std::string(75, 'c'));
  EXPECT_STREQ(c.GetKindText(), "Comment");
}

}  // namespace
