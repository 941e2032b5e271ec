#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "text/number_parsers.h"
#include "support/case_names.h"

namespace {

struct IntegerCase {
  const char* text;
  int32_t value;
  int32_t error;
};

void PrintTo(const IntegerCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseIntegerCases : public testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerCases, ReadsValueAndCode) {
  const IntegerCase& c = GetParam();
  int32_t error = -1;
  EXPECT_EQ(tarvex::ParseInteger(c.text, error), c.value);
  EXPECT_EQ(error, c.error);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseIntegerCases,
                         testing::Values(IntegerCase{"42", 42, 0}, IntegerCase{"  -42  ", -42, 0},
                                         IntegerCase{"- 42", -42, 0}, IntegerCase{"+7", 7, 0},
                                         IntegerCase{"", 0, 0}, IntegerCase{"   ", 0, 0},
                                         IntegerCase{"4x", 0, 1}, IntegerCase{"4.0", 0, 1},
                                         IntegerCase{"\t4", 0, 1}, IntegerCase{"42 x", 0, 2},
                                         IntegerCase{"4 2", 0, 2}, IntegerCase{"-2147483648", INT32_MIN, 0},
                                         // Beyond 32 bits the value saturates instead of overflowing.
                                         IntegerCase{"99999999999", INT32_MAX, 0},
                                         IntegerCase{"-99999999999", INT32_MIN, 0}), tarvex::testing::ReadableCaseName());

struct RealCase {
  const char* text;
  double value;
  int32_t error;
};

void PrintTo(const RealCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseRealCases : public testing::TestWithParam<RealCase> {};

TEST_P(ParseRealCases, ReadsValueAndCode) {
  const RealCase& c = GetParam();
  int32_t error = -1;
  EXPECT_DOUBLE_EQ(tarvex::ParseReal(c.text, error), c.value);
  EXPECT_EQ(error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseRealCases,
    testing::Values(RealCase{"1.5E+3", 1500, 0}, RealCase{"1.5e", 1.5, 0}, RealCase{" - 2.25 ", -2.25, 0},
                    RealCase{"12.5", 12.5, 0}, RealCase{".5", 0.5, 0}, RealCase{"5.", 5, 0},
                    RealCase{"1.5 e - 2", 0.015, 0}, RealCase{"e3", 0, 0}, RealCase{"-", 0, 0},
                    RealCase{".", 0, 0}, RealCase{"", 0, 0}, RealCase{"1,5", 0, 1}, RealCase{"x", 0, 1},
                    RealCase{"1.2.3", 0, 2}, RealCase{"1.5x", 0, 2}, RealCase{"1e5x", 0, 3},
                    RealCase{"1e+-5", 0, 3}, RealCase{"1.5 x", 0, 4}, RealCase{"1 .5", 0, 4},
                    RealCase{"1e5 5", 0, 4}, RealCase{"5' 6\"", 0, 1}), tarvex::testing::ReadableCaseName());

TEST(ParseDecimalDigits, StopsAtTheFirstOtherCharacter) {
  struct {
    const char* text;
    double value;
    int used;
  } cases[] = {{"12.5'", 12.5, 4}, {"6\"", 6, 1}, {".25 ", 0.25, 3}, {"3.", 3, 2}, {"1.2.3", 1.2, 3}, {"x", 0, 0}};
  for (const auto& c : cases) {
    int32_t error = -1;
    int used = -1;
    EXPECT_DOUBLE_EQ(tarvex::ParseDecimalDigits(c.text, error, used), c.value) << c.text;
    EXPECT_EQ(used, c.used) << c.text;
    EXPECT_EQ(error, 0) << c.text;
  }
}

// However many digits a text has and however far its exponent goes, the
// value is 0, a number or infinity: never the NaN of 0 times infinity or
// of infinity over infinity, which would read as a value not given.
TEST(ParseReal, ManyDigitsAndFarExponentsGiveNumbersNotNaN) {
  const std::string zeros(400, '0');
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    std::string text;
    double value;
  } cases[] = {{"0e400", 0},
               {"-0.0e+99999", 0},
               {"0." + zeros + "1e400", 0.1},
               {"1" + zeros + ".5e-400", 1},
               {"1" + zeros + "." + zeros, infinity},
               {"1e400", infinity},
               {"1e-400", 0}};
  for (const auto& c : cases) {
    int32_t error = -1;
    const double value = tarvex::ParseReal(c.text.c_str(), error);
    EXPECT_EQ(error, 0) << c.text;
    if (std::isinf(c.value)) EXPECT_EQ(value, c.value) << c.text;
    else EXPECT_DOUBLE_EQ(value, c.value) << c.text;
  }
  int32_t error = -1;
  int used = -1;
  EXPECT_DOUBLE_EQ(tarvex::ParseDecimalDigits(("1." + zeros).c_str(), error, used), 1);
  EXPECT_EQ(used, 402);
}

}  // namespace
