// A host that switches to a country that writes decimal commas still writes
// and reads "1.33".
#include <gtest/gtest.h>

#include "support/comma_locale.h"
#include "tarvexpipedb/text_helpers.h"
#include "text/left_justified.h"
#include "text/length_parsers.h"
#include "text/number_parsers.h"

namespace {
using tarvex_test::CommaLocale;

TEST_F(CommaLocale, WritesDecimalPoints) {
  char buffer[16];
  FloatToString(1.33f, buffer, 9);
  EXPECT_STREQ(buffer, "1.33");
  FloatToString(-1.5e-7f, buffer, 9);
  EXPECT_STREQ(buffer, "-1.5e-7");
  tarvex::FormatLeftJustified(buffer, sizeof buffer, 3.14159f, 9, 3);
  EXPECT_STREQ(buffer, "3.142    ");
}

TEST_F(CommaLocale, ReadsDecimalPoints) {
  EXPECT_FLOAT_EQ(StringToFloat("1.33"), 1.33f);
  EXPECT_FLOAT_EQ(StringToFloat(" 2.5e1xyz"), 25.0f);
  // A comma ends the number, as it does in the "C" locale.
  EXPECT_FLOAT_EQ(StringToFloat("1,33"), 1.0f);
  int32_t error = -1;
  EXPECT_DOUBLE_EQ(tarvex::ParseReal("1.33", error), 1.33);
  EXPECT_EQ(error, 0);
  EXPECT_DOUBLE_EQ(tarvex::ParseFeetInches("5.5'", error), 5.5);
}

}  // namespace
