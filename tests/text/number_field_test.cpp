#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tarvexpipedb/text_helpers.h"
#include "text/no_value.h"
#include "text/number_field.h"
#include "support/case_names.h"

namespace {
using tarvex::FormatNumberField;

struct NumberFieldCase {
  float value;
  size_t size;
  bool blankIfZero;
  const char* text;
  bool fits;
};

void PrintTo(const NumberFieldCase& c, std::ostream* os) { *os << c.value << " in " << c.size; }

class NumberField : public testing::TestWithParam<NumberFieldCase> {};

TEST_P(NumberField, WritesShortestText) {
  const NumberFieldCase& c = GetParam();
  char buffer[32];
  std::memset(buffer, 'X', sizeof buffer);
  EXPECT_EQ(FormatNumberField(c.value, buffer, c.size, c.blankIfZero), c.fits);
  EXPECT_STREQ(buffer, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberField,
    testing::Values(
        // Blank fields: the no-value marker always, 0 only with the flag.
        NumberFieldCase{tarvex::NoValue(), 10, false, "         ", true},
        NumberFieldCase{0.0f, 10, true, "         ", true},
        NumberFieldCase{0.0f, 10, false, "0", true},
        NumberFieldCase{tarvex::NoValue(), 1, false, "", true},
        // Full texts keep their leading zero and three-digit exponent.
        NumberFieldCase{0.1f, 9, false, "0.1", true},
        NumberFieldCase{0.25f, 9, false, "0.25", true},
        NumberFieldCase{1.0e-8f, 10, false, "1e-008", true},
        NumberFieldCase{1.5e10f, 9, false, "1.5e+010", true},
        NumberFieldCase{1.33f, 9, false, "1.33", true},
        NumberFieldCase{-12.5f, 9, false, "-12.5", true},
        NumberFieldCase{1234567.0f, 9, false, "1234567", true},
        // Precision 7 first: 7 significant digits of 1/3.
        NumberFieldCase{1.0f / 3.0f, 10, false, "0.3333333", true},
        // Shortened texts: exponent zeros and the leading zero go.
        NumberFieldCase{1.0e-8f, 5, false, "1e-8", true},
        NumberFieldCase{1.5e-7f, 7, false, "1.5e-7", true},
        NumberFieldCase{1.0f / 3.0f, 9, false, ".3333333", true},
        NumberFieldCase{-0.5f, 4, false, "-.5", true},
        NumberFieldCase{-0.25f, 5, false, "-.25", true},
        // Lower precisions until one fits.
        NumberFieldCase{1234567.0f, 5, false, "1e+6", true},
        NumberFieldCase{123456789.0f, 10, false, "1.2346e+8", true},
        NumberFieldCase{3.14159274f, 5, false, "3.14", true},
        NumberFieldCase{-1.0e-30f, 7, false, "-1e-30", true},
        // Nothing fits: no zero of 100 is ever removed.
        NumberFieldCase{100.0f, 3, false, "", false},
        NumberFieldCase{-1.0e-30f, 6, false, "", false}), tarvex::testing::ReadableCaseName());

TEST(NumberField, FloatToStringWritesZeroAsText) {
  char buffer[10];
  FloatToString(0.0f, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "0");
  FloatToString(tarvex::NoValue(), buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "         ");
}

TEST(NumberField, StaysWithinTheGivenSize) {
  // The byte behind the field belongs to the next field and stays untouched.
  char buffer[10];
  std::memset(buffer, 'X', sizeof buffer);
  FormatNumberField(-1.23456789e-20f, buffer, 9, false);
  EXPECT_EQ(buffer[9], 'X');
  EXPECT_LT(std::string(buffer).size(), 9u);
}

}  // namespace
