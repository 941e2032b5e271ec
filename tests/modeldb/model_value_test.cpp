#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modeldb/model_value.h"
#include "support/comma_locale.h"

namespace {
using namespace tarvex;

struct Reading {
  const char* name;
  ModelValue value;
  const char* text;
  std::optional<int32_t> integer;
  std::optional<double> real;
};

const Reading kReadings[] = {
    {"switch text", std::string("1"), "1", 1, 1.0},
    {"negative text", std::string("-42"), "-42", -42, -42.0},
    {"blank-padded field", std::string("  1.33   "), "  1.33   ", std::nullopt, 1.33},
    {"whole decimal text", std::string("7.0"), "7.0", 7, 7.0},
    {"exponent text", std::string("1e-008"), "1e-008", std::nullopt, 1e-8},
    {"leading zeros stay text", std::string("007"), "007", 7, 7.0},
    {"word", std::string("Rigid"), "Rigid", std::nullopt, std::nullopt},
    {"number then word", std::string("12abc"), "12abc", std::nullopt, std::nullopt},
    {"empty text", std::string(""), "", std::nullopt, std::nullopt},
    {"comma decimal is no number", std::string("1,5"), "1,5", std::nullopt, std::nullopt},
    {"text beyond 32 bits", std::string("4294967296"), "4294967296", std::nullopt, 4294967296.0},
    {"integer", int64_t{-12}, "-12", -12, -12.0},
    {"integer beyond 32 bits", int64_t{1} << 40, "1099511627776", std::nullopt, 1099511627776.0},
    {"whole double", 2147480000.0, "2147480000", 2147480000, 2147480000.0},
    {"whole double beyond 32 bits", -4294967296.0, "-4294967296", std::nullopt, -4294967296.0},
    {"fractional double", 0.1, "0.1", std::nullopt, 0.1},
    {"small whole double", 3.0, "3", 3, 3.0},
};

TEST(ModelValue, ReadingsOfEachType) {
  for (const Reading& r : kReadings) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(ValueAsText(r.value), r.text);
    EXPECT_EQ(ValueAsInteger(r.value), r.integer);
    EXPECT_EQ(ValueAsDouble(r.value), r.real);
  }
}

TEST(ModelValue, DoubleTextReadsBackExactly) {
  for (double d : {1.0 / 3.0, -2.5e-300, 6.02214076e23, std::numeric_limits<double>::max()}) {
    EXPECT_EQ(ValueAsDouble(ValueAsText(d)), d);
  }
}

using ModelValueInCommaLocale = tarvex_test::CommaLocale;

TEST_F(ModelValueInCommaLocale, NumbersIgnoreTheProcessLocale) {
  EXPECT_EQ(ValueAsDouble(std::string("1.33")), 1.33);
  EXPECT_EQ(ValueAsDouble(std::string("1,33")), std::nullopt);
  EXPECT_EQ(ValueAsText(1.5), "1.5");
  EXPECT_EQ(ValueAsInteger(std::string("7.0")), 7);
}

}  // namespace
