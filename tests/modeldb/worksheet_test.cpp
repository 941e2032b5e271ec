// The temperature/pressure worksheet: entries by label, all ten values, the
// no-value sentinel, and entries that another program left incomplete.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modeldb/keyed_fixture.h"
#include "modeldb/model_keys.h"
#include "modeldb/worksheet.h"

namespace {
using namespace tarvex;
using modeldb_test::KeyedData;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

WorksheetValues Values(double base) {
  WorksheetValues values;
  for (size_t i = 0; i < values.temperatures.size(); ++i) values.temperatures[i] = base + 10.5 * i;
  for (size_t i = 0; i < values.pressures.size(); ++i) values.pressures[i] = base / 100 + 0.125 * i;
  return values;
}

void ExpectValues(const std::optional<WorksheetValues>& found, const WorksheetValues& expected) {
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->temperatures, expected.temperatures);
  EXPECT_EQ(found->pressures, expected.pressures);
}

using Worksheet = KeyedData;

TEST_F(Worksheet, EntriesSurviveTheFileByLabel) {
  WriteWorksheetEntry("A", Values(100));
  WriteWorksheetEntry("B", Values(200.25));
  Reopen();
  ExpectValues(FindWorksheetEntry("B"), Values(200.25));
  ExpectValues(FindWorksheetEntry("A"), Values(100));
  EXPECT_EQ(FindWorksheetEntry("C"), std::nullopt);
  EXPECT_EQ(Text("Tubrix.Worksheet.Ptl(1).Name"), "A");
  EXPECT_EQ(Double("Tubrix.Worksheet.Ptl(2).Load(6).Temperature"), 200.25 + 63);
  EXPECT_EQ(Double("Tubrix.Worksheet.Ptl(2).Load(3).Pressure"), std::nullopt) << "three pressures only";
}

TEST_F(Worksheet, LabelWithTrailingSpacesFindsItsEntry) {
  WriteWorksheetEntry("L1", Values(1));
  ExpectValues(FindWorksheetEntry("L1  "), Values(1));
  WriteWorksheetEntry("L1 ", Values(2));
  EXPECT_EQ(Text("Tubrix.Worksheet.Ptl(2).Name"), std::nullopt) << "rewritten in place";
  ExpectValues(FindWorksheetEntry("L1"), Values(2));
}

TEST_F(Worksheet, LabelsDifferingInCaseKeepTheirOwnValues) {
  WriteWorksheetEntry("l1", Values(1));
  WriteWorksheetEntry("L1", Values(2));
  ExpectValues(FindWorksheetEntry("l1"), Values(1));
  ExpectValues(FindWorksheetEntry("L1"), Values(2));
}

TEST_F(Worksheet, NoValueIsStoredAsTheSentinel) {
  WorksheetValues values = Values(50);
  values.temperatures[3] = kNaN;
  values.pressures[1] = kNaN;
  WriteWorksheetEntry("A", values);
  EXPECT_EQ(Double("Tubrix.Worksheet.Ptl(1).Load(3).Temperature"), kWorksheetNoValue);
  EXPECT_EQ(Double("Tubrix.Worksheet.Ptl(1).Load(1).Pressure"), kWorksheetNoValue);

  const std::optional<WorksheetValues> found = FindWorksheetEntry("A");
  ASSERT_TRUE(found.has_value());
  EXPECT_TRUE(std::isnan(found->temperatures[3])) << "a temperature reads back as no value";
  EXPECT_EQ(found->pressures[1], 0.0) << "a pressure reads back as 0";
  EXPECT_EQ(found->temperatures[4], values.temperatures[4]);
}

TEST_F(Worksheet, LoadsEndAtTheFirstMissingTemperature) {
  PutText("Tubrix.Worksheet.Ptl(1).Name", "X");
  PutDouble("Tubrix.Worksheet.Ptl(1).Load(0).Temperature", 20);
  PutDouble("Tubrix.Worksheet.Ptl(1).Load(0).Pressure", 1.5);
  PutDouble("Tubrix.Worksheet.Ptl(1).Load(1).Temperature", 30);  // no pressure for load 1
  PutDouble("Tubrix.Worksheet.Ptl(1).Load(2).Pressure", 9);      // no temperature for load 2
  PutDouble("Tubrix.Worksheet.Ptl(1).Load(3).Temperature", 40);

  WorksheetValues expected;
  expected.temperatures[0] = 20;
  expected.pressures[0] = 1.5;
  expected.temperatures[1] = 30;
  ExpectValues(FindWorksheetEntry("X"), expected);
}

TEST_F(Worksheet, NothingWithoutAnOpenDatabase) {
  WriteWorksheetEntry("A", Values(1));
  ASSERT_TRUE(CloseModelDatabase());
  EXPECT_EQ(FindWorksheetEntry("A"), std::nullopt);
  WriteWorksheetEntry("B", Values(2));
  ASSERT_TRUE(OpenModelDatabase());
  EXPECT_EQ(FindWorksheetEntry("B"), std::nullopt);
  ExpectValues(FindWorksheetEntry("A"), Values(1));
}

}  // namespace
