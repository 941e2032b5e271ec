#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tarvexpipedb/text_helpers.h"
#include "text/blank_text.h"
#include "text/trims.h"
#include "support/case_names.h"

namespace {

TEST(BlankText, EmptyMeansNullEmptyOrSpaces) {
  EXPECT_TRUE(IsEmptyString(nullptr));
  EXPECT_TRUE(IsEmptyString(""));
  EXPECT_TRUE(IsEmptyString("   "));
  EXPECT_FALSE(IsEmptyString("\t"));
  EXPECT_FALSE(IsEmptyString("  0 "));
  EXPECT_TRUE(tarvex::IsBlankText("  "));
  EXPECT_FALSE(tarvex::IsBlankText(" \n"));
}

TEST(BlankText, FillBlankFieldWritesSizeMinusOneSpaces) {
  char buffer[12];
  std::memset(buffer, 'X', sizeof buffer);
  EXPECT_TRUE(tarvex::FillBlankField(buffer, 9));
  EXPECT_STREQ(buffer, "        ");
  EXPECT_EQ(buffer[9], 'X');
}

struct TrimCase {
  const char* text;
  const char* trimmed;
  // Offset of the returned pointer into the text.
  size_t at;
};

void PrintTo(const TrimCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class TrimTrailing : public testing::TestWithParam<TrimCase> {};
TEST_P(TrimTrailing, CutsAtTheTrailingRun) {
  std::string text = GetParam().text;
  char* end = tarvex::TrimTrailingSpaces(text.data());
  EXPECT_STREQ(text.c_str(), GetParam().trimmed);
  EXPECT_EQ(end - text.data(), static_cast<ptrdiff_t>(GetParam().at));
  EXPECT_EQ(*end, '\0');
}
INSTANTIATE_TEST_SUITE_P(Cases, TrimTrailing,
                         testing::Values(TrimCase{"AB  ", "AB", 2}, TrimCase{"A B", "A B", 3}, TrimCase{"   ", "", 0},
                                         TrimCase{"", "", 0}, TrimCase{" A\t ", " A\t", 3}), tarvex::testing::ReadableCaseName());

class TrimKeepFirst : public testing::TestWithParam<TrimCase> {};
TEST_P(TrimKeepFirst, NeverTouchesTheFirstCharacter) {
  std::string text = GetParam().text;
  char* last = tarvex::TrimTrailingSpacesKeepFirst(text.data());
  EXPECT_STREQ(text.c_str(), GetParam().trimmed);
  EXPECT_EQ(last - text.data(), static_cast<ptrdiff_t>(GetParam().at));
  // Every trailing space became a NUL, not only the first of them.
  for (size_t i = std::strlen(GetParam().trimmed); i < text.size(); ++i) EXPECT_EQ(text[i], '\0') << i;
}
INSTANTIATE_TEST_SUITE_P(Cases, TrimKeepFirst,
                         testing::Values(TrimCase{"   ", " ", 0}, TrimCase{"AB  ", "AB", 1}, TrimCase{"A B", "A B", 2},
                                         TrimCase{"A", "A", 0}, TrimCase{"", "", 0}), tarvex::testing::ReadableCaseName());

}  // namespace
