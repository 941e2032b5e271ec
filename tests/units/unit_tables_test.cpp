#include "units/unit_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "store/model_state.h"

namespace tarvex {
namespace {

using namespace TarvexPipeDb;

struct Row {
  const char* english;
  float englishFactor;
  const char* metric;
  float metricFactor;
  const char* si;
  float siFactor;
};

// The unit table as published for users, entry by entry.
const std::array<Row, TARVEX_UNIT_ENTRIES> kTable = {{
    {"feet", 0.083333336f, "cm", 2.54f, "mm", 25.4f},
    {"inch", 1, "cm", 2.54f, "mm", 25.4f},
    {"inch", 0.083333336f, "cm", 1, "mm", 1},
    {"degree", 57.29578f, "degree", 57.29578f, "degree", 57.29578f},
    {"lb", 1, "Kg", 0.4535998f, "Newton", 4.448f},
    {"lb", 1, "Kg", 0.4535998f, "Kg", 0.4535998f},
    {"inch-lb", 1, "Kg-m", 0.011521436f, "Newton-m", 0.1129792f},
    {"inch-lb", 1, "Kg-m", 0.011521436f, "Newton-m", 0.1129792f},
    {"inch/sec", 1, "cm/sec", 2.54f, "mm/sec", 25.4f},
    {"lb/inch", 1, "Kg/cm", 0.1785826f, "Newton/mm", 0.1751181f},
    {"lb/inch", 1, "Kg/cm", 0.1785826f, "Kg/mm", 0.017858261f},
    {"lb-inch/deg", 0.017453292f, "Kg-m/deg", 0.000201087f, "Newton-m/deg", 0.001971859f},
    {"deg.F", 1, "deg.C", 0.5555556f, "deg.C", 0.5555556f},
    {"inch/inch", 1, "cm/cm", 1, "mm/mm", 1},
    {"lb/cu.inch", 1, "Kg/m3", 27680.361f, "Kg/cu.m", 27680.361f},
    {"psi", 1, "Kg/cm2", 0.07030811f, "MPa", 0.006894414f},
    {"psig", 1, "Kg/cm2", 0.07030811f, "bar", 0.06894414f},
    {"psi", 1, "Kg/cm2", 0.07030811f, "KPa", 6.894414f},
    {"inch/sec/sec", 1, "cm/sec2", 2.54f, "mm/sec/sec", 25.4f},
    {"Hz", 1, "Hz", 1, "Hz", 1},
    {"sq.inch", 1, "cm2", 6.4516f, "sq.mm", 645.16f},
    {"psf", 144, "Kg/cm2", 0.07030811f, "bar", 0.06894414f},
    {"lb/cu.ft", 1728, "Kg/m3", 27680.361f, "Kg/cu.m", 27680.361f},
    {"second", 1, "second", 1, "second", 1},
    {"cu.inch", 1, "cm3", 16.387064f, "cu.mm", 16387.064f},
}};

UNITS& Table(TarvexPipeUnits system) { return *CPipeGlobalUnits::GetSingleton().GetGlobalUnits(system); }

std::string Padded(std::string label) {
  label.resize(12, ' ');
  return label;
}

class UnitTables : public ::testing::Test {
 protected:
  void SetUp() override { ResetState(); }
  void TearDown() override { ResetState(); }
};

TEST_F(UnitTables, LabelsAndFactorsOfTheFourSystems) {
  for (int i = 0; i < TARVEX_UNIT_ENTRIES; ++i) {
    SCOPED_TRACE(i);
    const Row& row = kTable[i];
    EXPECT_STREQ(Table(English).entries[i].label, row.english);
    EXPECT_EQ(Table(English).entries[i].factor, row.englishFactor);
    EXPECT_STREQ(Table(Metric).entries[i].label, row.metric);
    EXPECT_EQ(Table(Metric).entries[i].factor, row.metricFactor);
    EXPECT_STREQ(Table(SI).entries[i].label, row.si);
    EXPECT_EQ(Table(SI).entries[i].factor, row.siFactor);
    // The custom system starts as English with labels padded to 12.
    EXPECT_EQ(Table(Custom).entries[i].label, Padded(i == 18 ? "inch/sq.sec" : row.english));
    EXPECT_EQ(Table(Custom).entries[i].factor, row.englishFactor);
  }
}

TEST_F(UnitTables, OnlySystemsOneToFourHaveATable) {
  CPipeGlobalUnits& tables = CPipeGlobalUnits::GetSingleton();
  for (int system : {0, 5, -1}) EXPECT_EQ(tables.GetGlobalUnits(static_cast<TarvexPipeUnits>(system)), nullptr);
  for (int system = 1; system <= 4; ++system)
    EXPECT_NE(tables.GetGlobalUnits(static_cast<TarvexPipeUnits>(system)), nullptr);
}

TEST_F(UnitTables, EveryLabelHasItsOwnThirteenByteBuffer) {
  for (int system = 1; system <= 4; ++system) {
    UNITS& units = Table(static_cast<TarvexPipeUnits>(system));
    for (int i = 0; i < TARVEX_UNIT_ENTRIES; ++i) {
      EXPECT_EQ(units.entries[i].label[TARVEX_UNIT_LABEL_SIZE - 1], '\0');
      if (i > 0) {
        EXPECT_EQ(units.entries[i].label - units.entries[i - 1].label, TARVEX_UNIT_LABEL_SIZE);
      }
    }
  }
}

TEST_F(UnitTables, ACopySharesTheSingletonsLabelBuffers) {
  CPipeGlobalUnits& tables = CPipeGlobalUnits::GetSingleton();
  {
    CPipeGlobalUnits copy(tables);
    EXPECT_EQ(copy.GetGlobalUnits(SI)->entries[15].label, tables.GetGlobalUnits(SI)->entries[15].label);
    CPipeGlobalUnits assigned(tables);
    assigned = copy;
    EXPECT_EQ(assigned.GetGlobalUnits(Metric)->entries[4].factor, 0.4535998f);
  }
  // The copies are gone; the buffers they pointed at are the singleton's.
  EXPECT_STREQ(tables.GetGlobalUnits(SI)->entries[15].label, "MPa");
}

TEST_F(UnitTables, SelectingTakesTheTablesOfSystemsOneToFour) {
  SelectUnitTables(Metric, SI);
  EXPECT_EQ(State().inputUnits, &Table(Metric));
  EXPECT_EQ(State().outputUnits, &Table(SI));
  SelectUnitTables(0, 5);
  EXPECT_EQ(State().inputUnits, &Table(Metric));
  EXPECT_EQ(State().outputUnits, &Table(SI));
  SelectUnitTables(Custom, English);
  EXPECT_EQ(State().inputUnits, &Table(Custom));
  EXPECT_EQ(State().outputUnits, &Table(English));
}

TEST_F(UnitTables, ResetStateUndoesEditsOfTheTables) {
  SelectUnitTables(English, English);
  std::strcpy(Table(English).entries[6].label, "ft-lbs");
  Table(English).entries[6].factor = 1.0f / 12;
  std::strcpy(Table(Custom).entries[0].label, "m");
  ResetState();
  EXPECT_STREQ(Table(English).entries[6].label, "inch-lb");
  EXPECT_EQ(Table(English).entries[6].factor, 1.0f);
  EXPECT_EQ(Table(Custom).entries[0].label, Padded("feet"));
  EXPECT_EQ(State().inputUnits, nullptr);
}

}  // namespace
}  // namespace tarvex
