#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tarvexpipedb/units_record.h"
#include "store/byte_order.h"
#include "store/model_state.h"
#include "text/length_parsers.h"
#include "support/case_names.h"

namespace {

struct LengthCase {
  const char* text;
  double value;
  int32_t error;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.text; }

void ExpectCase(double (*parse)(const char*, int32_t&), const LengthCase& c) {
  int32_t error = -1;
  EXPECT_NEAR(parse(c.text, error), c.value, 1e-12) << c.text;
  EXPECT_EQ(error, c.error) << c.text;
}

class FeetInches : public testing::TestWithParam<LengthCase> {};
TEST_P(FeetInches, ReadsFeet) { ExpectCase(tarvex::ParseFeetInches, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, FeetInches,
    testing::Values(LengthCase{"5' 6\" 1/2", 5 + 6.5 / 12, 0}, LengthCase{"5'6\"1/2", 5 + 6.5 / 12, 0},
                    LengthCase{"6\"", 0.5, 0}, LengthCase{"1/4", 1.0 / 48, 0}, LengthCase{"12.5", 12.5, 0},
                    LengthCase{"5'", 5, 0}, LengthCase{"5' 6", 5.5, 0}, LengthCase{"5' 6\"", 5.5, 0},
                    LengthCase{"- 5' 6\"", -5.5, 0}, LengthCase{"-6\" 1/2", -6.5 / 12, 0},
                    LengthCase{".5'", 0.5, 0}, LengthCase{"", 0, 0}, LengthCase{"   ", 0, 0},
                    // Each error code of the notation.
                    LengthCase{"x", 0, 1}, LengthCase{"-", 0, 1}, LengthCase{"5x", 0, 3},
                    LengthCase{"5' x", 0, 4}, LengthCase{"5' 6 1/2", 0, 6}, LengthCase{"6\" x", 0, 7},
                    LengthCase{"6\" 1 2", 0, 9}, LengthCase{"6\" 1/", 0, 10}, LengthCase{"1/x", 0, 10},
                    LengthCase{"1/0", 0, 12}, LengthCase{"6\" 1/0", 0, 12}, LengthCase{"1/2 x", 0, 13},
                    LengthCase{"1/2\"", 0, 13}), tarvex::testing::ReadableCaseName());

double InchFraction(const char* text, int32_t& error) { return tarvex::ParseInchFraction(text, error); }

class InchFractions : public testing::TestWithParam<LengthCase> {};
TEST_P(InchFractions, ReadsInches) { ExpectCase(InchFraction, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, InchFractions,
    testing::Values(LengthCase{"3\" 1/2", 3.5, 0}, LengthCase{"3", 3, 0}, LengthCase{"3\"", 3, 0},
                    LengthCase{"1/2", 0.5, 0}, LengthCase{"0.75", 0.75, 0},
                    // The sign is skipped and feet do not count.
                    LengthCase{"-3\"", 3, 0}, LengthCase{"2' 6", 6, 0}, LengthCase{"2' 6\" 1/4", 6.25, 0},
                    LengthCase{"2'", 0, 0},
                    // The error codes are those of the feet-and-inch notation.
                    LengthCase{"x", 0, 1}, LengthCase{"3x", 0, 3}, LengthCase{"2' x", 0, 4},
                    LengthCase{"2' 6 1/2", 0, 6}, LengthCase{"3\" x", 0, 7}, LengthCase{"3\" 1 2", 0, 9},
                    LengthCase{"3\" 1/ ", 0, 10}, LengthCase{"3\" 1/0", 0, 12}, LengthCase{"1/2 3", 0, 13}), tarvex::testing::ReadableCaseName());

// A number too large for a double is no number of the notation: a fraction
// of two such numbers would otherwise be a NaN, the value not given.
TEST(FeetInchNotation, ANumberBeyondADoubleIsNoNumber) {
  const std::string huge(400, '9');
  const struct {
    std::string text;
    int32_t error;
  } cases[] = {{huge + "/" + huge, 1}, {huge + "'", 1}, {"5' " + huge, 4}, {"6\" " + huge + "/2", 7},
               {"1/" + huge, 10}, {"6\" 1/" + huge, 10}};
  for (const auto& c : cases) {
    int32_t error = -1;
    EXPECT_EQ(tarvex::ParseFeetInches(c.text.c_str(), error), 0) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(tarvex::ParseInchFraction(c.text.c_str(), error), 0) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// An input unit table with the length factor of the English system; the
// other 24 entries play no part in reading lengths.
class ParseLengthTest : public testing::Test {
 protected:
  void SetUp() override {
    tarvex::ResetState();
    english.entries[0].factor = 1.0f / 12.0f;
  }
  void TearDown() override { tarvex::ResetState(); }

  void SelectInputUnits(int16_t system, const UNITS* table) {
    tarvex::WriteWord(tarvex::State().header.modelHeader.data() + tarvex::model_header::kInputUnits, system);
    tarvex::State().inputUnits = table;
  }

  UNITS english{};
};

TEST_F(ParseLengthTest, FeetInchesBecomeInchesInTheEnglishSystem) {
  SelectInputUnits(1, &english);
  int32_t error = -1;
  EXPECT_NEAR(tarvex::ParseLength("5' 6\"", error), 66.0, 1e-5);
  EXPECT_EQ(error, 0);
  // The stored factor is the float nearest to 1/12, used as it is.
  EXPECT_DOUBLE_EQ(tarvex::ParseLength("1'", error), 1.0 / static_cast<double>(1.0f / 12.0f));
  EXPECT_DOUBLE_EQ(tarvex::ParseLength("12.5", error), 12.5);
}

TEST_F(ParseLengthTest, FeetStayFeetOutsideTheEnglishSystem) {
  UNITS si{};
  si.entries[0].factor = 25.4f;
  SelectInputUnits(3, &si);
  int32_t error = -1;
  EXPECT_DOUBLE_EQ(tarvex::ParseLength("5' 6\"", error), 5.5);
  EXPECT_EQ(error, 0);
  EXPECT_DOUBLE_EQ(tarvex::ParseLength("12.5", error), 12.5);
}

TEST_F(ParseLengthTest, FeetStayFeetWhileNoTableIsSelected) {
  SelectInputUnits(1, nullptr);
  int32_t error = -1;
  EXPECT_DOUBLE_EQ(tarvex::ParseLength("5' 6\"", error), 5.5);
  EXPECT_EQ(error, 0);
}

TEST_F(ParseLengthTest, ReportsTheNotationsCode) {
  SelectInputUnits(1, &english);
  struct {
    const char* text;
    int32_t error;
  } cases[] = {{"abc", 1}, {"5' 6 1/2", 6}, {"1/0", 12}, {"5x", 3}};
  for (const auto& c : cases) {
    int32_t error = -1;
    EXPECT_EQ(tarvex::ParseLength(c.text, error), 0) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

class BendRadius : public testing::TestWithParam<LengthCase> {};
TEST_P(BendRadius, ReadsRadiusOrWord) {
  tarvex::ResetState();
  ExpectCase(tarvex::ParseBendRadius, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, BendRadius,
                         testing::Values(LengthCase{"long", -1.5, 0}, LengthCase{"lo", -1.5, 0},
                                         LengthCase{" LONG ", -1.5, 0}, LengthCase{"SHORT", -1.0, 0},
                                         LengthCase{"s", -1.0, 0}, LengthCase{"3.5", 3.5, 0},
                                         LengthCase{"1' 6\"", 1.5, 0}, LengthCase{"longer", 0, 20},
                                         LengthCase{"medium", 0, 20}, LengthCase{"0", 0, 21},
                                         LengthCase{"-2", 0, 21}, LengthCase{"", 0, 21}), tarvex::testing::ReadableCaseName());

}  // namespace
