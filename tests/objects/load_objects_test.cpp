/*
 * Checks the defaults, copying and equality of CPipeLoad and the defaults, copying and cell limits
 * of CPipeLoadCombo. A filled object goes through ExpectCopiesEveryMember, which copies it by
 * constructor and by assignment and hands each copy to a callback that compares the getters. Load
 * equality is tested by changing one array element of a copy at a time. Combos are compared
 * through their getters alone, because their IsSameAs answers false even for the object itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "objects/model_class_checks.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_load_combo.h"
#include "text/no_value.h"

namespace {

using model_class_checks::ExpectCopiesEveryMember;
using model_class_checks::ExpectSameAsCases;
using model_class_checks::ExpectSameFloat;
using tarvex::NoValue;

// --- CPipeLoad ---

CPipeLoad FilledLoad() {
  CPipeLoad l;
  l.SetId(1);
  // ExpectSameAsCases asserts exactly this label and tries "lbl" against it to show that case
  // matters.
  l.SetLabel("LBL");
  // Adding the index gives every slot of an array its own nonzero value, such as 100, 101 and 102
  // for the first temperatures. A copy that drops, repeats or swaps slots therefore shows up.
  for (int i = 0; i < CPipeLoad::kTemperatureCount; ++i) l.SetTemperature(i, 100.0f + i);
  for (int i = 0; i < CPipeLoad::kPressureCount; ++i) l.SetPressure(i, 10.0f + i);
  for (int i = 0; i < CPipeLoad::kExtraValueCount; ++i) l.SetExtraValue(i, 0.5f + i);
  return l;
}

void ExpectSameLoadValues(const CPipeLoad& c, const CPipeLoad& s) {
  for (int i = 0; i < CPipeLoad::kTemperatureCount; ++i) ExpectSameFloat(c.GetTemperature(i), s.GetTemperature(i));
  for (int i = 0; i < CPipeLoad::kPressureCount; ++i) ExpectSameFloat(c.GetPressure(i), s.GetPressure(i));
  for (int i = 0; i < CPipeLoad::kExtraValueCount; ++i) ExpectSameFloat(c.GetExtraValue(i), s.GetExtraValue(i));
}

TEST(PipeLoad, DefaultsAreZero) {
  CPipeLoad l;
  EXPECT_EQ(l.GetType(), TarvexPipeDb::PipeLoad);
  for (int i = 0; i < CPipeLoad::kTemperatureCount; ++i) EXPECT_EQ(l.GetTemperature(i), 0.0f);
  for (int i = 0; i < CPipeLoad::kPressureCount; ++i) EXPECT_EQ(l.GetPressure(i), 0.0f);
  for (int i = 0; i < CPipeLoad::kExtraValueCount; ++i) EXPECT_EQ(l.GetExtraValue(i), 0.0f);
}

TEST(PipeLoad, CopiesEveryMember) { ExpectCopiesEveryMember<CPipeLoad>(FilledLoad(), ExpectSameLoadValues); }

TEST(PipeLoad, ConstructorFromPointer) {
  const CPipeLoad source = FilledLoad();
  const CPipeLoad copy(&source);
  EXPECT_EQ(copy.GetType(), TarvexPipeDb::PipeLoad);
  EXPECT_EQ(copy.GetId(), 1);
  EXPECT_STREQ(copy.GetLabel(), "LBL");
  ExpectSameLoadValues(copy, source);

  // A null source gives an ordinary default load with its type set, unlike CPipeExtraData, where
  // the type stays 0.
  const CPipeLoad fromNull(static_cast<const CPipeLoad*>(nullptr));
  EXPECT_EQ(fromNull.GetType(), TarvexPipeDb::PipeLoad);
  EXPECT_TRUE(fromNull.IsSameAs(CPipeLoad()));
}

// The case names count from one and the setters from zero, so T7 is index 6 and P3 is index 2. In
// the filled load P3 is 12 and extra value 6 is 6.5, so setting either to zero is a real change.
TEST(PipeLoad, SameAsComparesTheArraysByteByByte) {
  ExpectSameAsCases<CPipeLoad>(FilledLoad(), {
      {"T1", [](CPipeLoad& l) { l.SetTemperature(0, 300.0f); }, false},
      {"T7", [](CPipeLoad& l) { l.SetTemperature(6, 300.0f); }, false},
      {"P3", [](CPipeLoad& l) { l.SetPressure(2, 0.0f); }, false},
      {"an extra value", [](CPipeLoad& l) { l.SetExtraValue(6, 0.0f); }, false},
      {"T4 without a value", [](CPipeLoad& l) { l.SetTemperature(3, NoValue()); }, false},
  });
  // 0.0 and -0.0 are equal as floats but differ in the sign bit, so a byte comparison tells them
  // apart. The bellows stiffnesses, compared by value, behave the other way round.
  CPipeLoad zero, negativeZero;
  negativeZero.SetPressure(0, -0.0f);
  EXPECT_FALSE(zero.IsSameAs(negativeZero));
}

// Equal bit patterns match byte by byte even when they encode NaN. Comparing the floats with ==
// instead would make such a load differ from itself.
TEST(PipeLoad, NoValueMarkersInTheSamePlaceMatch) {
  CPipeLoad l = FilledLoad();
  l.SetTemperature(4, NoValue());
  EXPECT_TRUE(l.IsSameAs(l));
  EXPECT_TRUE(l.IsSameAs(CPipeLoad(l)));
}

// --- CPipeLoadCombo ---

TEST(PipeLoadCombo, DefaultsAreZero) {
  CPipeLoadCombo c;
  EXPECT_EQ(c.GetType(), TarvexPipeDb::PipeLoadCombo);
  EXPECT_EQ(c.GetCount(), 0);
  for (int i = 0; i < CLoadBuff::kCombinations; ++i) {
    // Factor cells hold text, so an unset factor reads as an empty string and not as "0".
    for (int k = 0; k < CLoadBuff::kColumns; ++k) EXPECT_STREQ(c.GetFactorCell(i, k), "");
  }
  for (int g = 0; g < CLoadBuff::kGroups; ++g) {
    EXPECT_EQ(c.GetGroupPosition(g), 0);
    EXPECT_EQ(c.GetCaseCount(g), 0);
    EXPECT_EQ(c.GetThermalCaseFlag(g), 0);
    EXPECT_EQ(c.GetPressureCaseFlag(g), 0);
  }
  for (int i = 0; i < CLoadBuff::kLayoutValues; ++i) EXPECT_EQ(c.GetLayoutValue(i), 0);
}

TEST(PipeLoadCombo, CopiesEveryMember) {
  CPipeLoadCombo c;
  c.SetId(999996);
  c.SetLabel("LC");
  c.SetCount(3);
  for (int i = 0; i < CLoadBuff::kCombinations; ++i) {
    // The text encodes the position, and with columns below 100 no two cells share one. The
    // largest is 11 * 100 + 31 = "1131", which just fits the four characters a cell keeps.
    for (int k = 0; k < CLoadBuff::kColumns; ++k) c.SetFactorCell(i, k, std::to_string(i * 100 + k).c_str());
  }
  for (int g = 0; g < CLoadBuff::kGroups; ++g) {
    // The offsets and the opposite flag phases keep the members of one group apart: group 0 gets
    // position 1, case count 2, thermal flag 0 and pressure flag 1. Copying one array into another
    // would be noticed.
    c.SetGroupPosition(g, static_cast<int16_t>(g + 1));
    c.SetCaseCount(g, static_cast<int16_t>(g + 2));
    c.SetThermalCaseFlag(g, static_cast<int16_t>(g % 2));
    c.SetPressureCaseFlag(g, static_cast<int16_t>(1 - g % 2));
  }
  for (int i = 0; i < CLoadBuff::kLayoutValues; ++i) c.SetLayoutValue(i, static_cast<int16_t>(-i - 1));
  ExpectCopiesEveryMember<CPipeLoadCombo>(c, [](const CPipeLoadCombo& a, const CPipeLoadCombo& s) {
    EXPECT_EQ(a.GetCount(), s.GetCount());
    for (int i = 0; i < CLoadBuff::kCombinations; ++i) {
      for (int k = 0; k < CLoadBuff::kColumns; ++k) EXPECT_STREQ(a.GetFactorCell(i, k), s.GetFactorCell(i, k));
    }
    for (int g = 0; g < CLoadBuff::kGroups; ++g) {
      EXPECT_EQ(a.GetGroupPosition(g), s.GetGroupPosition(g));
      EXPECT_EQ(a.GetCaseCount(g), s.GetCaseCount(g));
      EXPECT_EQ(a.GetThermalCaseFlag(g), s.GetThermalCaseFlag(g));
      EXPECT_EQ(a.GetPressureCaseFlag(g), s.GetPressureCaseFlag(g));
    }
    for (int i = 0; i < CLoadBuff::kLayoutValues; ++i) EXPECT_EQ(a.GetLayoutValue(i), s.GetLayoutValue(i));
  });
}

TEST(PipeLoadCombo, FactorCellsKeepFourCharactersAndStayInsideTheTable) {
  CPipeLoadCombo c;
  // This is the last cell of the table, with 12 combinations and 32 columns. The fifth character
  // of "1.005" is cut off, not rounded.
  c.SetFactorCell(11, 31, "1.005");
  EXPECT_STREQ(c.GetFactorCell(11, 31), "1.00");
  c.SetFactorCell(0, 1, "0.50");
  EXPECT_STREQ(c.GetFactorCell(0, 1), "0.50");
  EXPECT_STREQ(c.GetFactorCell(0, 0), "");  // the neighbour stays untouched

  struct Cell {
    int combination, column;
  } outside[] = {{12, 0}, {0, 32}, {-1, 0}, {0, -1}};
  for (const Cell& cell : outside) {
    c.SetFactorCell(cell.combination, cell.column, "9.99");
    EXPECT_STREQ(c.GetFactorCell(cell.combination, cell.column), "");
  }
  // Reading the earlier cells again shows that the rejected writes did not land on them.
  EXPECT_STREQ(c.GetFactorCell(11, 31), "1.00");
  EXPECT_STREQ(c.GetFactorCell(0, 1), "0.50");
}

}  // namespace
