#include "config/settings_lookup.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "config_sandbox.h"

namespace tarvex::testing {
namespace {

using SettingsLookup = ConfigSandbox;

TEST_F(SettingsLookup, FileValueWinsOverEnvironmentAndLaterLinesOverrideEarlier) {
  UseSettingsFile("TARVEX_TEST_SETTING=first\nnot a setting\nTarvex_Test_Setting=second\r\n");
  SetVariable("TARVEX_TEST_SETTING", "from environment");
  const char* value = GetConfigValue("tarvex_test_setting");
  ASSERT_NE(value, nullptr);
  EXPECT_STREQ(value, "second");
}

TEST_F(SettingsLookup, ValueIsTheRestOfTheLineAfterTheFirstEquals) {
  UseSettingsFile("TARVEXDEF=/opt/a=b /c\nTARVEX_TEST_SETTING =spaced name\n");
  EXPECT_STREQ(GetConfigValue("TARVEXDEF"), "/opt/a=b /c");
  // The name is the text before '=' as written, trailing space included.
  EXPECT_EQ(GetConfigValue("TARVEX_TEST_SETTING"), nullptr);
  EXPECT_STREQ(GetConfigValue("TARVEX_TEST_SETTING "), "spaced name");
}

TEST_F(SettingsLookup, RecordsTheSettingsFileItself) {
  UseSettingsFile("A=1\n");
  EXPECT_STREQ(GetConfigValue("TARVEX_CFG"), SettingsFile().c_str());
}

TEST_F(SettingsLookup, FallsBackToTheEnvironmentAndRemembersIt) {
  SetVariable("TARVEX_TEST_SETTING", "one");
  EXPECT_STREQ(GetConfigValue("TARVEX_TEST_SETTING"), "one");
  setenv("TARVEX_TEST_SETTING", "two", 1);  // behind the lookup's back
  EXPECT_STREQ(GetConfigValue("TARVEX_TEST_SETTING"), "one");
  ResetConfigValues();
  EXPECT_STREQ(GetConfigValue("TARVEX_TEST_SETTING"), "two");
}

TEST_F(SettingsLookup, UnknownNameOrMissingSettingsFileGivesNull) {
  SetVariable("TARVEX_CFG", (Root() / "absent.cfg").string());
  EXPECT_EQ(GetConfigValue("TARVEX_TEST_SETTING"), nullptr);
  EXPECT_EQ(GetConfigValue(nullptr), nullptr);
  // The variable itself still comes from the environment.
  EXPECT_STREQ(GetConfigValue("TARVEX_CFG"), (Root() / "absent.cfg").c_str());
}

TEST_F(SettingsLookup, TheFileIsReadOncePerProcess) {
  UseSettingsFile("TARVEX_TEST_SETTING=old\n");
  EXPECT_STREQ(GetConfigValue("TARVEX_TEST_SETTING"), "old");
  WriteTextFile(SettingsFile(), "TARVEX_TEST_SETTING=new\n");
  EXPECT_STREQ(GetConfigValue("TARVEX_TEST_SETTING"), "old");
  ResetConfigValues();
  EXPECT_STREQ(GetConfigValue("TARVEX_TEST_SETTING"), "new");
}

TEST_F(SettingsLookup, LongLinesArriveInPiecesOf299Characters) {
  // The second piece of a long line is a line of its own.
  std::string line = "X=" + std::string(297, 'a') + "TARVEX_TEST_SETTING=tail";
  UseSettingsFile(line + "\n");
  EXPECT_EQ(std::string(GetConfigValue("X")), std::string(297, 'a'));
  EXPECT_STREQ(GetConfigValue("TARVEX_TEST_SETTING"), "tail");
}

}  // namespace
}  // namespace tarvex::testing
