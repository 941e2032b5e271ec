// The user time-history functions at full precision, by name.
#include <gtest/gtest.h>

#include "modeldb/history_functions.h"
#include "modeldb/keyed_fixture.h"

namespace {
using namespace tarvex;
using modeldb_test::KeyedData;

HistoryFunctionPoints Points(int count, double base) {
  HistoryFunctionPoints points;
  points.count = count;
  for (int i = 0; i < count; ++i) {
    points.times[static_cast<size_t>(i)] = 0.01 * i;
    points.values[static_cast<size_t>(i)] = base + i;
  }
  return points;
}

void ExpectPoints(const std::optional<HistoryFunctionPoints>& found, const HistoryFunctionPoints& expected) {
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->count, expected.count);
  EXPECT_EQ(found->times, expected.times);
  EXPECT_EQ(found->values, expected.values);
}

using HistoryFunctions = KeyedData;

TEST_F(HistoryFunctions, FortyPointsAfterSixtyReadBackForty) {
  WriteHistoryFunction("QUAKE", Points(60, 1000));
  WriteHistoryFunction("PUMP", Points(5, 7));
  Reopen();
  WriteHistoryFunction("QUAKE ", Points(40, 2000));
  Reopen();
  ExpectPoints(FindHistoryFunction("QUAKE"), Points(40, 2000));
  ExpectPoints(FindHistoryFunction("PUMP"), Points(5, 7));
  EXPECT_EQ(Double("Tubrix.Loading.History.Function(1).Amplitude(59).Val"), 1059.0)
      << "the longer write's points stay behind";
  EXPECT_EQ(FindHistoryFunction("quake"), std::nullopt);
}

TEST_F(HistoryFunctions, CountsBeyondTheCapacityAreCut) {
  PutText("Tubrix.Loading.History.Function(1).Name", "LONG");
  PutInteger("Tubrix.Loading.History.Function(1).count", 250);
  for (int i = 0; i < 120; ++i) PutDouble("Tubrix.Loading.History.Function(1).Amplitude(" + std::to_string(i) + ").Val", i);
  PutText("Tubrix.Loading.History.Function(2).Name", "NEGATIVE");
  PutInteger("Tubrix.Loading.History.Function(2).count", -3);
  PutText("Tubrix.Loading.History.Function(3).Name", "NOCOUNT");

  const std::optional<HistoryFunctionPoints> cut = FindHistoryFunction("LONG");
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(cut->count, 100);
  EXPECT_EQ(cut->values[99], 99.0);
  EXPECT_EQ(cut->times[99], 0.0) << "an absent time reads as 0";
  ExpectPoints(FindHistoryFunction("NEGATIVE"), Points(0, 0));
  ExpectPoints(FindHistoryFunction("NOCOUNT"), Points(0, 0));

  HistoryFunctionPoints tooMany = Points(100, 0);
  tooMany.count = 1000;
  WriteHistoryFunction("WRITTEN", tooMany);
  EXPECT_EQ(Double("Tubrix.Loading.History.Function(4).count"), 100.0);
  EXPECT_EQ(Double("Tubrix.Loading.History.Function(4).Amplitude(100).Time"), std::nullopt);
}

TEST_F(HistoryFunctions, NothingWithoutAnOpenDatabase) {
  ASSERT_TRUE(CloseModelDatabase());
  WriteHistoryFunction("F", Points(3, 1));
  EXPECT_EQ(FindHistoryFunction("F"), std::nullopt);
  ASSERT_TRUE(OpenModelDatabase());
  EXPECT_EQ(FindHistoryFunction("F"), std::nullopt);
}

}  // namespace
