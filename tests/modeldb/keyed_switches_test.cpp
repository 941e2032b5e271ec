// The switches of the model database: a stored 1, as a number or a text,
// sets one; anything else, or nothing, leaves it as it is.
#include <gtest/gtest.h>

#include <functional>

#include "modeldb/keyed_fixture.h"
#include "modeldb/report_switches.h"

namespace {
using namespace tarvex;
using modeldb_test::KeyedData;

using Switches = KeyedData;

TEST_F(Switches, OnlyAStoredOneIsSet) {
  const struct {
    const char* name;
    std::function<void()> store;
    bool set;
  } kCases[] = {
      {"text 1", [] { PutText(kAltStressKey, "1"); }, true},
      {"integer 1", [] { PutInteger(kAltStressKey, 1); }, true},
      {"double 1", [] { PutDouble(kAltStressKey, 1.0); }, true},
      {"text 0", [] { PutText(kAltStressKey, "0"); }, false},
      {"integer 2", [] { PutInteger(kAltStressKey, 2); }, false},
      {"a word", [] { PutText(kAltStressKey, "yes"); }, false},
      {"absent", [] { Remove(kAltStressKey); }, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    c.store();
    EXPECT_EQ(IsSwitchSet(kAltStressKey), c.set);
  }
}

TEST_F(Switches, WrittenAsTheTextsOneAndZero) {
  for (const char* key : {kAltStressKey, kModalAnalysisKey, kAltStress318Key}) {
    SCOPED_TRACE(key);
    WriteSwitch(key, true);
    EXPECT_EQ(Text(key), "1");
    Reopen();
    EXPECT_TRUE(IsSwitchSet(key));
    WriteSwitch(key, false);
    EXPECT_EQ(Text(key), "0");
    EXPECT_FALSE(IsSwitchSet(key));
  }
}

TEST_F(Switches, NothingWithoutAnOpenDatabase) {
  WriteSwitch(kModalAnalysisKey, true);
  ASSERT_TRUE(CloseModelDatabase());
  EXPECT_FALSE(IsSwitchSet(kModalAnalysisKey));
  WriteSwitch(kAltStressKey, true);
  ASSERT_TRUE(OpenModelDatabase());
  EXPECT_EQ(Text(kAltStressKey), std::nullopt);
  EXPECT_TRUE(IsSwitchSet(kModalAnalysisKey));
}

}  // namespace
