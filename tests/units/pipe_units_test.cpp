#include "tarvexpipedb/pipe_units.h"

#include <gtest/gtest.h>

#include <string>

#include "store/byte_order.h"
#include "store/model_state.h"
#include "units/unit_tables.h"

namespace tarvex {
namespace {

using namespace TarvexPipeDb;

int16_t HeaderWord(int offset) { return ReadWord(State().header.modelHeader.data() + offset); }
void SetHeaderWord(int offset, int16_t value) { WriteWord(State().header.modelHeader.data() + offset, value); }

CPipeUnits Units(int input, int output) {
  CPipeUnits units;
  units.SetInputUnits(static_cast<TarvexPipeUnits>(input));
  units.SetOutputUnits(static_cast<TarvexPipeUnits>(output));
  return units;
}

std::string Label(const CPipeUnits& units, TarvexPipeUnitTypes type, bool input) {
  char buffer[TARVEX_UNIT_LABEL_SIZE];
  int32_t length = -1;
  if (!units.GetUnitString(type, input, buffer, length)) return "<none>";
  EXPECT_EQ(length, static_cast<int32_t>(std::string(buffer).size()));
  return buffer;
}

const UNITS* Table(TarvexPipeUnits system) { return CPipeGlobalUnits::GetSingleton().GetGlobalUnits(system); }

class UnitChoice : public ::testing::Test {
 protected:
  void SetUp() override { ResetState(); }
  void TearDown() override { ResetState(); }
};

struct QuantityCase {
  TarvexPipeUnitTypes type;
  const char* siLabel;
  float siFactor;
};

TEST_F(UnitChoice, EachQuantityNamesItsEntryAndFactor) {
  const QuantityCase cases[] = {
      {UnitLength, "mm", 25.4f},
      {UnitLengthInch, "mm", 25.4f},
      {UnitLengthSmall, "mm", 1},
      {UnitAngle, "degree", 1},
      {UnitForce, "Newton", 4.448f},
      {UnitWeight, "Kg", 0.4535998f},
      {UnitMoment, "Newton-m", 0.1129792f},
      {UnitStiffness, "Newton/mm", 1},
      {UnitStiffness2, "Kg/mm", 0.017858261f},
      {UnitRotationalStiffness, "Newton-m/deg", 0.001971859f},
      {UnitTemperature, "deg.C", 0.5555556f},
      {UnitStrain, "mm/mm", 1},
      {UnitDensity, "Kg/cu.m", 27680.361f},
      {UnitStress, "MPa", 1},
      {UnitPressure, "bar", 0.06894414f},
      {UnitStress2, "KPa", 6.894414f},
      {UnitAcceleration, "mm/sec/sec", 25.4f},
      {UnitFrequency, "Hz", 1},
      {UnitArea, "sq.mm", 645.16f},
      {UnitWindPressure, "bar", 0.06894414f},
      {UnitFluidDensity, "Kg/cu.m", 27680.361f},
      {UnitTime, "second", 1},
      {UnitAngle2, "degree", 1},
  };
  CPipeUnits units = Units(SI, SI);
  for (const QuantityCase& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(Label(units, c.type, false), c.siLabel);
    EXPECT_EQ(units.GetUnitConvFactor(c.type, false), c.siFactor);
  }
}

TEST_F(UnitChoice, QuantitiesWithoutAnEntryHaveNoLabelAndFactorOne) {
  CPipeUnits units = Units(SI, SI);
  for (int value : {0, 8, 9, 24, 25, 28, -1}) {
    SCOPED_TRACE(value);
    auto type = static_cast<TarvexPipeUnitTypes>(value);
    char buffer[TARVEX_UNIT_LABEL_SIZE] = "untouched";
    int32_t length = 99;
    EXPECT_FALSE(units.GetUnitString(type, true, buffer, length));
    EXPECT_EQ(length, 0);
    EXPECT_EQ(units.GetUnitConvFactor(type, true), 1.0f);
  }
}

TEST_F(UnitChoice, InputAndOutputAnswerFromTheirOwnSystems) {
  CPipeUnits units = Units(Metric, SI);
  EXPECT_EQ(Label(units, UnitForce, true), "Kg");
  EXPECT_EQ(Label(units, UnitForce, false), "Newton");
  EXPECT_EQ(units.GetUnitConvFactor(UnitPressure, true), 0.07030811f);
  EXPECT_EQ(units.GetUnitConvFactor(UnitPressure, false), 0.06894414f);
}

TEST_F(UnitChoice, WithoutABufferOnlyTheAnswerIsGiven) {
  CPipeUnits units = Units(SI, SI);
  int32_t length = 99;
  EXPECT_TRUE(units.GetUnitString(UnitStress, false, nullptr, length));
  EXPECT_EQ(length, 0);
}

TEST_F(UnitChoice, CustomLabelsKeepTheirTrailingSpaces) {
  CPipeUnits units = Units(Custom, Custom);
  char buffer[TARVEX_UNIT_LABEL_SIZE];
  int32_t length = 0;
  ASSERT_TRUE(units.GetUnitString(UnitLength, true, buffer, length));
  EXPECT_STREQ(buffer, "feet        ");
  EXPECT_EQ(length, 12);
  EXPECT_EQ(Label(units, UnitAcceleration, false), "inch/sq.sec ");
}

struct SynchCase {
  const char* what;
  int headerInput, headerOutput;
  int objectInput, objectOutput;
  int expectedInput, expectedOutput;
  int changes;
};

TEST_F(UnitChoice, SynchUnitsMakesTheHeaderFollowEachSide) {
  const SynchCase cases[] = {
      {"same on both sides", 1, 1, 1, 1, 1, 1, 0},
      {"input differs", 1, 1, 3, 1, 3, 1, 1},
      {"output differs", 1, 1, 1, 2, 1, 2, 1},
      {"both differ", 2, 3, 4, 1, 4, 1, 2},
      {"object holds no system", 1, 2, 0, 5, 1, 2, 2},
      {"header holds no system", 0, 7, 3, 3, 0, 7, 0},
  };
  for (const SynchCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetState();
    SetHeaderWord(model_header::kInputUnits, static_cast<int16_t>(c.headerInput));
    SetHeaderWord(model_header::kOutputUnits, static_cast<int16_t>(c.headerOutput));
    SetHeaderWord(model_header::kChangeCount, 40);
    Units(c.objectInput, c.objectOutput).SynchUnits();
    EXPECT_EQ(HeaderWord(model_header::kInputUnits), c.expectedInput);
    EXPECT_EQ(HeaderWord(model_header::kOutputUnits), c.expectedOutput);
    EXPECT_EQ(HeaderWord(model_header::kChangeCount), 40 + c.changes);
  }
}

TEST_F(UnitChoice, ASecondSynchChangesNothing) {
  CPipeUnits units = Units(SI, Metric);
  units.SynchUnits();
  int16_t count = HeaderWord(model_header::kChangeCount);
  units.SynchUnits();
  EXPECT_EQ(HeaderWord(model_header::kChangeCount), count);
  EXPECT_EQ(HeaderWord(model_header::kInputUnits), SI);
  EXPECT_EQ(State().inputUnits, Table(SI));
  EXPECT_EQ(State().outputUnits, Table(Metric));
}

TEST_F(UnitChoice, TheChangeCountWrapsAsASixteenBitWord) {
  SetHeaderWord(model_header::kChangeCount, 32767);
  Units(SI, English).SynchUnits();
  EXPECT_EQ(HeaderWord(model_header::kChangeCount), -32768);
}

TEST_F(UnitChoice, AnObjectWithoutSystemsKeepsTheTablesInUse) {
  // A default-constructed object names no system: the model's tables stay
  // and answer, the header keeps its systems and counts the difference.
  SelectUnitTables(Metric, SI);
  CPipeUnits none;
  EXPECT_EQ(none.GetInputUnits(), 0);
  EXPECT_EQ(Label(none, UnitForce, true), "Kg");
  EXPECT_EQ(Label(none, UnitForce, false), "Newton");
  EXPECT_EQ(none.GetUnitConvFactor(UnitLength, true), 2.54f);
  EXPECT_EQ(State().inputUnits, Table(Metric));
  EXPECT_EQ(State().outputUnits, Table(SI));
  EXPECT_EQ(HeaderWord(model_header::kInputUnits), English);
  EXPECT_EQ(HeaderWord(model_header::kOutputUnits), English);
  EXPECT_EQ(HeaderWord(model_header::kChangeCount), 2 * 3);  // two sides, three queries
}

TEST_F(UnitChoice, WithNoTableInUseQueriesFindNothing) {
  CPipeUnits none;
  char buffer[TARVEX_UNIT_LABEL_SIZE];
  int32_t length = 99;
  EXPECT_FALSE(none.GetUnitString(UnitForce, true, buffer, length));
  EXPECT_EQ(length, 0);
  EXPECT_EQ(none.GetUnitConvFactor(UnitForce, false), 1.0f);
}

struct LengthCase {
  const char* from;
  const char* to;
  float factor;
};

TEST_F(UnitChoice, ConvertsBetweenLengthWordsIgnoringCase) {
  const LengthCase cases[] = {
      {"FEET", "MM", 304.8f},    {"feet", "cm", 30.48f},   {"Feet", "Inch", 12.0f},
      {"inch", "mm", 25.4f},     {"INCH", "cm", 2.54f},    {"inch", "FEET", 0.083333336f},
      {"mm", "inch", 1},         {"feet", "feet", 1},      {"feet ", "mm", 1},
      {"fee", "mm", 1},          {"", "", 1},
  };
  CPipeUnits units = Units(English, English);
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    EXPECT_EQ(units.GetUnitConvFactor(c.from, c.to), c.factor);
  }
  EXPECT_EQ(units.GetUnitConvFactor(nullptr, "mm"), 1.0f);
  EXPECT_EQ(units.GetUnitConvFactor("feet", nullptr), 1.0f);
}

TEST_F(UnitChoice, SameAsComparesBothSystems) {
  CPipeUnits a = Units(SI, Metric);
  a.SetId(kUnitsId);
  CPipeUnits b(a);
  EXPECT_EQ(b.GetType(), PipeUnits);
  EXPECT_EQ(b.GetId(), kUnitsId);
  EXPECT_TRUE(a.IsSameAs(b));
  b.SetOutputUnits(SI);
  EXPECT_FALSE(a.IsSameAs(&b));
  b = a;
  b.SetInputUnits(English);
  EXPECT_FALSE(a.IsSameAs(b));
  // A probe of the same type and id is no unit object.
  _CPipeObjectIdTypeKey probe(kUnitsId, PipeUnits);
  EXPECT_FALSE(a.IsSameAs(probe));
}

}  // namespace
}  // namespace tarvex
