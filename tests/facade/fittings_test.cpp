// The records of the fittings: each kind written field by field, its bytes
// checked, and read back member by member.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

#include "support/kind_round_trip.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "text/no_value.h"

namespace tarvex::test {
namespace {

using namespace std::string_literals;

const float kNoValue = NoValue();
const std::string kBlank7 = "       \0"s;   // the preset blank of blank-allowed fields
const std::string kBlank8 = "        \0"s;  // FormatNumberField's no-value text

// A value written over the preset blank: its text and NUL, then what is left
// of the blank.
std::string OverBlank(const std::string& text) {
  std::string field = kBlank7;
  field.replace(0, std::min(field.size(), text.size() + 1), text + '\0');
  return field;
}

Members Of(const CPipeReducer& r) { return {{"value", FloatBits(r.GetValue())}}; }
Members Of(const CPipeCut& c) { return {{"value", FloatBits(c.GetValue())}}; }

Members Of(const CPipeTee& t) {
  Members m = {{"teeCode", std::to_string(t.GetTeeCode())}};
  AddFloats(m, "factors", t.GetFactors());
  AddFloats(m, "values", t.GetValues());
  return m;
}

Members Of(const CPipeFlange& f) {
  return {{"flangeCode", std::to_string(f.GetFlangeCode())}, {"value1", FloatBits(f.GetValue1())},
          {"value2", FloatBits(f.GetValue2())},              {"value3", FloatBits(f.GetValue3())},
          {"location", f.GetLocation()},                     {"standard", f.GetStandard()}};
}

Members Of(const CPipeBellows& b) {
  Members m = {{"value1", FloatBits(b.GetValue1())}, {"value2", FloatBits(b.GetValue2())}};
  AddFloats(m, "stiffness", b.GetStiffness());
  return m;
}

Members Of(const CPipeBallandSlipJoint& j) {
  return {{"value", FloatBits(j.GetValue())}, {"location", j.GetLocation()}};
}

Members Of(const CPipeValve& v) {
  return {{"value1", FloatBits(v.GetValue1())},
          {"value2", FloatBits(v.GetValue2())},
          {"value3", FloatBits(v.GetValue3())},
          {"standard", v.GetStandard()}};
}

Members Of(const CPipeSIF& s) {
  Members m;
  AddFloats(m, "factors", s.GetFactors());
  return m;
}

// The six stiffness fields of the bellows continuation record, named by the
// link at byte 22.
std::vector<Bytes> StiffnessFields(const std::array<std::string, 6>& texts) {
  std::vector<Bytes> fields;
  for (int i = 0; i < 6; ++i) fields.push_back({4 + 9 * i, texts[static_cast<size_t>(i)], 22});
  return fields;
}

const std::string kRigid = "Rigid\0"s;

using FittingRecordTest = KindRoundTrip;

TEST_F(FittingRecordTest, ReducerAndCutHoldOneNumberField) {
  RunRoundTrips<CPipeReducer>(
      23, 64,
      {
          {"a value", [](CPipeReducer& r) { r.SetValue(2.5f); }, {{32, "2.5\0"s}}},
          {"no value is written blank and reads as 0",
           [](CPipeReducer& r) { r.SetValue(kNoValue); },
           {{32, kBlank8}},
           [](CPipeReducer& r) { r.SetValue(0.0f); }},
      },
      Of);
  RunRoundTrips<CPipeCut>(17, 68, {{"a value", [](CPipeCut& c) { c.SetValue(-0.75f); }, {{56, "-0.75\0"s}}}}, Of);
}

TEST_F(FittingRecordTest, TeeKeepsTheFactorsUnderCodeMinusOneAndTheValuesOtherwise) {
  RunRoundTrips<CPipeTee>(
      25, 76,
      {
          {"code -1: the factors; the values stay at their defaults",
           [](CPipeTee& t) {
             t.SetTeeCode(-1);
             t.SetFactors({1.5f, 2.0f});
             t.SetValues({7.0f, 8.0f});
           },
           {{20, "\xff\xff"s}, {30, "1.5\0"s}, {39, "2\0"s}},
           [](CPipeTee& t) {
             t.SetTeeCode(-1);
             t.SetFactors({1.5f, 2.0f});
           }},
          {"code 3: the values; the factors stay at their defaults",
           [](CPipeTee& t) {
             t.SetTeeCode(3);
             t.SetValues({0.25f, 4.0f});
             t.SetFactors({2.0f, 2.0f});
           },
           {{20, "\x03\0"s}, {30, "0.25\0"s}, {39, "4\0"s}},
           [](CPipeTee& t) {
             t.SetTeeCode(3);
             t.SetValues({0.25f, 4.0f});
           }},
          {"a code beyond 16 bits keeps its low 16",
           [](CPipeTee& t) {
             t.SetTeeCode(0x10002);
             t.SetValues({1.0f, 0.5f});
           },
           {{20, "\x02\0"s}, {30, "1\0"s}, {39, "0.5\0"s}},
           [](CPipeTee& t) {
             t.SetTeeCode(2);
             t.SetValues({1.0f, 0.5f});
           }},
      },
      Of);
}

TEST_F(FittingRecordTest, Flange) {
  const float third = 1.0f / 3.0f;
  RunRoundTrips<CPipeFlange>(
      22, 64,
      {
          {"defaults: blank values, and the empty standard reads as Non-Standard",
           [](CPipeFlange&) {},
           {{12, "Near"s}, {18, "\x01\0"s}, {32, kBlank7}, {50, kBlank7}},
           [](CPipeFlange& f) { f.SetStandard("Non-Standard"); }},
          {"Non-Standard is stored as Other",
           [](CPipeFlange& f) {
             f.SetStandard("Non-Standard");
             f.SetFlangeCode(-2);
             f.SetLocation("Far");
             f.SetValue1(0.1f);
             f.SetValue2(12.0f);
             f.SetValue3(0.1f);
           },
           {{12, "Far\0"s}, {18, "\xfe\xff"s}, {26, "Other\0"s}, {32, OverBlank("0.1")}, {50, OverBlank("12")},
            {60, "\xcd\xcc\xcc\x3d"s}}},
          {"non-standard in any case is stored as Other",
           [](CPipeFlange& f) { f.SetStandard("NON-standard"); },
           {{12, "Near"s}, {18, "\x01\0"s}, {26, "Other\0"s}, {32, kBlank7}, {50, kBlank7}},
           [](CPipeFlange& f) { f.SetStandard("Non-Standard"); }},
          {"a standard of nine characters and a long location are cut",
           [](CPipeFlange& f) {
             f.SetStandard("ANSI-B165");
             f.SetLocation("Middle");
           },
           {{12, "Midd"s}, {18, "\x01\0"s}, {26, "ANSI-\0"s}, {32, kBlank7}, {50, kBlank7}},
           [](CPipeFlange& f) {
             f.SetStandard("ANSI-");
             f.SetLocation("Midd");
           }},
          {"value3 is binary and keeps every bit, value1 goes through the text",
           [=](CPipeFlange& f) {
             f.SetStandard("ASME");
             f.SetValue1(third);
             f.SetValue2(kNoValue);
             f.SetValue3(third);
           },
           {{12, "Near"s}, {18, "\x01\0"s}, {26, "ASME\0"s}, {32, OverBlank(".3333333")}, {50, kBlank7},
            {60, "\xab\xaa\xaa\x3e"s}},
           [=](CPipeFlange& f) {
             f.SetStandard("ASME");
             f.SetValue1(0.3333333f);
             f.SetValue3(third);
           }},
      },
      Of);
}

TEST_F(FittingRecordTest, Bellows) {
  // The item is record 2, its continuation record 3.
  RunRoundTrips<CPipeBellows>(
      24, 64,
      {
          {"defaults: blank values, rigid stiffnesses",
           [](CPipeBellows&) {},
           Plus({{22, "\x03\0"s}, {32, kBlank7}, {50, kBlank7}}, StiffnessFields({kRigid, kRigid, kRigid, kRigid, kRigid, kRigid}))},
          {"value1 as %8f cut to 8 characters; stiffnesses in the order 0 1 3 5 2 4, 1.0 as Free",
           [](CPipeBellows& b) {
             b.SetValue1(1.5f);
             b.SetValue2(2.5f);
             b.SetStiffness({1, 2, 3, 4, 5, 6});
           },
           Plus({{22, "\x03\0"s}, {32, "1.500000"s}, {50, OverBlank("2.5")}},
                StiffnessFields({"Free\0"s, "2\0"s, "4\0"s, "6\0"s, "3\0"s, "5\0"s}))},
          {"123.456 is cut to 123.4560",
           [](CPipeBellows& b) {
             b.SetValue1(123.456f);
             b.SetStiffness({1.0e10f, 1.0e10f, 0.5f, 1.0e10f, 1.0e10f, 1.0e10f});
           },
           Plus({{22, "\x03\0"s}, {32, "123.4560"s}, {50, kBlank7}},
                StiffnessFields({kRigid, kRigid, kRigid, kRigid, "0.5\0"s, kRigid}))},
          {"a negative value keeps its sign",
           [](CPipeBellows& b) { b.SetValue1(-2.5f); },
           Plus({{22, "\x03\0"s}, {32, "-2.50000"s}, {50, kBlank7}},
                StiffnessFields({kRigid, kRigid, kRigid, kRigid, kRigid, kRigid}))},
          {"a whole part longer than 8 characters takes the number text, not a cut number",
           [](CPipeBellows& b) { b.SetValue1(123456789.0f); },
           Plus({{22, "\x03\0"s}, {32, "1.235e+8"s}, {50, kBlank7}},
                StiffnessFields({kRigid, kRigid, kRigid, kRigid, kRigid, kRigid})),
           [](CPipeBellows& b) { b.SetValue1(1.235e8f); }},
      },
      Of);
}

TEST_F(FittingRecordTest, BallJoint) {
  RunRoundTrips<CPipeBallandSlipJoint>(
      46, 64,
      {
          {"defaults: a blank value", [](CPipeBallandSlipJoint&) {}, {{12, "Near"s}, {32, kBlank7}}},
          {"a value as %8f, a location",
           [](CPipeBallandSlipJoint& j) {
             j.SetValue(2.25f);
             j.SetLocation("Mid");
           },
           {{12, "Mid\0"s}, {32, "2.250000"s}}},
      },
      Of);
}

TEST_F(FittingRecordTest, Valve) {
  RunRoundTrips<CPipeValve>(
      21, 64,
      {
          {"defaults: three blank values, an empty standard stays empty",
           [](CPipeValve&) {},
           {{32, kBlank7}, {41, kBlank7}, {50, kBlank7}}},
          {"Non-Standard is stored as Other; value3 sits between value1 and value2",
           [](CPipeValve& v) {
             v.SetStandard("Non-Standard");
             v.SetValue1(1.0f);
             v.SetValue2(2.0f);
             v.SetValue3(3.0f);
           },
           {{26, "Other\0"s}, {32, OverBlank("1")}, {41, OverBlank("3")}, {50, OverBlank("2")}}},
          {"a standard of five characters fills its field",
           [](CPipeValve& v) {
             v.SetStandard("API60");
             v.SetValue2(0.5f);
           },
           {{26, "API60"s}, {32, kBlank7}, {41, kBlank7}, {50, OverBlank("0.5")}}},
      },
      Of);
}

TEST_F(FittingRecordTest, SIFReadsABlankAsNoValueOnlyInItsThirdFactor) {
  RunRoundTrips<CPipeSIF>(
      13, 68,
      {
          {"defaults: the third factor blank",
           [](CPipeSIF&) {},
           {{20, "1\0"s}, {29, "1\0"s}, {38, kBlank8}, {47, "1\0"s}, {56, "1\0"s}}},
          {"a blank first factor reads as 0",
           [](CPipeSIF& s) { s.SetFactors({kNoValue, 1.5f, 2.0f, 2.5f, 3.0f}); },
           {{20, kBlank8}, {29, "1.5\0"s}, {38, "2\0"s}, {47, "2.5\0"s}, {56, "3\0"s}},
           [](CPipeSIF& s) { s.SetFactors({0.0f, 1.5f, 2.0f, 2.5f, 3.0f}); }},
      },
      Of);
}

// --- Records written elsewhere ---

TEST_F(FittingRecordTest, BellowsStiffnessWordsInAnyCaseAndPaddedWithSpaces) {
  RecordView bellows = Built(24);
  RecordView continuation = Put(3, 42);
  bellows.SetWord(22, 3);
  PutText(continuation, 4, "RIGID    ");
  PutText(continuation, 13, "free"s);
  PutText(continuation, 22, " 3.5");
  PutText(continuation, 31, "Free     ");
  PutText(continuation, 40, "rigid");
  PutText(continuation, 49, "1e3");
  CPipeBellows read = Load<CPipeBellows>();
  EXPECT_EQ(read.GetStiffness(), (std::array<float, 6>{1.0e10f, 1.0f, 1.0e10f, 3.5f, 1000.0f, 1.0f}));
  // Empty value fields read as no value.
  EXPECT_EQ(std::bit_cast<uint32_t>(read.GetValue1()), kNoValueBits);
  EXPECT_EQ(std::bit_cast<uint32_t>(read.GetValue2()), kNoValueBits);
}

TEST_F(FittingRecordTest, BellowsWithoutItsContinuationRecordKeepsRigidStiffnesses) {
  for (int16_t link : {0, 999}) {
    SCOPED_TRACE(link);
    RecordView bellows = Built(24);
    bellows.SetWord(22, link);
    PutText(bellows, 32, "2.000000");
    CPipeBellows read = Load<CPipeBellows>();
    EXPECT_EQ(read.GetValue1(), 2.0f);
    EXPECT_EQ(read.GetStiffness(), CPipeBellows().GetStiffness());
  }
}

TEST_F(FittingRecordTest, StoredStandardOtherInAnyCaseReadsAsNonStandardAndOnlyTheFlangeFillsAnEmptyOne) {
  struct Case {
    std::string stored;
    std::string flange;
    std::string valve;
  };
  for (const Case& c : std::vector<Case>{{"OTHER", "Non-Standard", "Non-Standard"},
                                         {"oThEr", "Non-Standard", "Non-Standard"},
                                         {"", "Non-Standard", ""},
                                         {"Othe", "Othe", "Othe"},
                                         {"Other5", "Other5", "Other5"}}) {
    SCOPED_TRACE(c.stored);
    PutText(Built(22), 26, c.stored);
    EXPECT_STREQ(Load<CPipeFlange>().GetStandard(), c.flange.c_str());
    PutText(Built(21), 26, c.stored);
    EXPECT_STREQ(Load<CPipeValve>().GetStandard(), c.valve.c_str());
  }
}

TEST_F(FittingRecordTest, FlangeValuesReadAsNoValueFromEmptyAndAllSpaceFields) {
  RecordView flange = Built(22);
  PutText(flange, 50, "         ");
  CPipeFlange read = Load<CPipeFlange>();
  EXPECT_EQ(std::bit_cast<uint32_t>(read.GetValue1()), kNoValueBits);
  EXPECT_EQ(std::bit_cast<uint32_t>(read.GetValue2()), kNoValueBits);
  EXPECT_EQ(read.GetValue3(), 0.0f);
}

}  // namespace
}  // namespace tarvex::test
