#include "config/settings_lookup.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "config/text_file.h"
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

// A settings file that is no regular file, or larger than any settings
// file, is not read (nor waited on): the environment answers, and the
// person running the program is told.
TEST_F(SettingsLookup, ASettingsFileThatIsNoRegularFileOrTooLargeIsNotRead) {
  const fs::path fifo = Root() / "settings.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  const fs::path large = Root() / "large.cfg";
  WriteTextFile(large, "TARVEX_TEST_SETTING=from the file\n" + std::string(kMaxTextFileSize, '#'));
  struct Case {
    std::string file;
    const char* told;
  } cases[] = {{fifo.string(), "is a FIFO, not a regular file"},
               {"/dev/zero", "is a device, not a regular file"},
               {large.string(), "is larger than 1048576 bytes"}};
  for (const Case& c : cases) {
    ResetConfigValues();
    SetVariable("TARVEX_CFG", c.file);
    SetVariable("TARVEX_TEST_SETTING", "from the environment");
    ::testing::internal::CaptureStderr();
    EXPECT_STREQ(GetConfigValue("TARVEX_TEST_SETTING"), "from the environment") << c.file;
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("the settings file " + c.file + " " + c.told + "; it is not read"), std::string::npos)
        << told;
  }
}

}  // namespace
}  // namespace tarvex::testing
