#include <gtest/gtest.h>

#include <cstring>

#include "text/left_justified.h"
#include "support/case_names.h"

namespace {
using tarvex::FormatLeftJustified;
using tarvex::FormatLeftJustifiedWithin;

struct LeftJustifiedCase {
  float value;
  int width;
  int decimals;
  const char* text;
};

void PrintTo(const LeftJustifiedCase& c, std::ostream* os) {
  *os << c.value << " width " << c.width << " decimals " << c.decimals;
}

class LeftJustified : public testing::TestWithParam<LeftJustifiedCase> {};

TEST_P(LeftJustified, WritesPaddedText) {
  const LeftJustifiedCase& c = GetParam();
  char buffer[32];
  int written = FormatLeftJustified(buffer, sizeof buffer, c.value, c.width, c.decimals);
  EXPECT_STREQ(buffer, c.text);
  EXPECT_EQ(written, static_cast<int>(std::strlen(c.text)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftJustified,
    testing::Values(
        LeftJustifiedCase{3.14159f, 9, 3, "3.142    "},
        LeftJustifiedCase{0.0f, 8, 3, "0.000   "},
        // Fewer decimals as the integer part grows; a minus takes one place.
        LeftJustifiedCase{12345.678f, 8, 3, "12345.68"},
        LeftJustifiedCase{-12345.678f, 8, 3, "-12345.7"},
        LeftJustifiedCase{1234567.0f, 8, 3, "1234567 "},
        // No decimals left: truncated toward zero, not rounded.
        LeftJustifiedCase{12345678.0f, 8, 2, "12345678"},
        LeftJustifiedCase{-1234567.9f, 8, 2, "-1234567"},
        // Too large for the width: exponent form with three digits, which
        // may make the text longer than the width.
        LeftJustifiedCase{123456789.0f, 8, 2, "1.23e+008"},
        LeftJustifiedCase{-123456789.0f, 8, 2, "-1.23e+008"},
        LeftJustifiedCase{1.0e20f, 12, 2, "1.000000e+020"},
        LeftJustifiedCase{5.0e9f, 9, 0, "5.000e+009"},
        // The padding counts the text with its three-digit exponent: a
        // width of 6 takes "1e+020" as it is, with no space behind.
        LeftJustifiedCase{1.0e20f, 6, 2, "1e+020"},
        LeftJustifiedCase{-1.0e20f, 6, 2, "-1e+020"},
        LeftJustifiedCase{1.0e20f, 5, 2, "1e+020"},
        LeftJustifiedCase{2.5e9f, 11, 0, "2500000000 "},
        // Rounding may carry into one more digit than the width planned for.
        LeftJustifiedCase{9.9996f, 5, 3, "10.000"}), tarvex::testing::ReadableCaseName());

TEST(LeftJustified, RefusesATextLongerThanItsBuffer) {
  char buffer[9];
  std::memset(buffer, 'X', sizeof buffer);
  EXPECT_EQ(FormatLeftJustified(buffer, sizeof buffer, 123456789.0f, 8, 2), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(FormatLeftJustified(buffer, sizeof buffer, 1.5f, 8, 3), 8);
  EXPECT_STREQ(buffer, "1.500   ");
}

// The form that the fields of a save take: never wider than the field,
// never empty.
class LeftJustifiedWithin : public testing::TestWithParam<LeftJustifiedCase> {};

TEST_P(LeftJustifiedWithin, FitsTheWidth) {
  const LeftJustifiedCase& c = GetParam();
  char buffer[9];
  int written = FormatLeftJustifiedWithin(buffer, sizeof buffer, c.value, c.width, c.decimals);
  EXPECT_STREQ(buffer, c.text);
  EXPECT_EQ(written, c.width);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftJustifiedWithin,
    testing::Values(
        // What fits stays as FormatLeftJustified writes it.
        LeftJustifiedCase{3.14159f, 8, 3, "3.142   "}, LeftJustifiedCase{-12345.678f, 8, 3, "-12345.7"},
        LeftJustifiedCase{12345678.0f, 8, 2, "12345678"},
        // Exponent forms with as many decimals as the width holds.
        LeftJustifiedCase{123456789.0f, 8, 2, "1.23e+08"}, LeftJustifiedCase{-123456789.0f, 8, 2, "-1.2e+08"},
        LeftJustifiedCase{3.0e38f, 8, 3, "3.00e+38"}, LeftJustifiedCase{-1.0e20f, 6, 2, "-1e+20"},
        // A rounding carry gives up a decimal rather than the width.
        LeftJustifiedCase{9999.9999f, 8, 3, "10000.00"}));

TEST(LeftJustifiedWithin, RefusesAWidthThatNoFormOfTheValueFits) {
  char buffer[9];
  EXPECT_EQ(FormatLeftJustifiedWithin(buffer, sizeof buffer, -1.0e20f, 5, 2), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(FormatLeftJustifiedWithin(buffer, sizeof buffer, 1.5f, 9, 2), 0);
  EXPECT_STREQ(buffer, "");
}

}  // namespace
