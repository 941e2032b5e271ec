#include <gtest/gtest.h>

#include "config_sandbox.h"
#include "modeldb/model_database.h"
#include "modeldb/orbisto.h"
#include "tarvexpipedb/config.h"

namespace tarvex::testing {
namespace {

// SetCnf with the configuration library built beside the library.
class SetCnfWithLibrary : public ConfigSandbox {
 protected:
  std::string CnfFile() const { return (WorkFolder() / "Ductora.cnf").string(); }
  CnfOptionValues& Options() { return State().config.options; }

  std::string AltStress318Key() {
    char text[16] = {};
    if (ORBISTO_ModelString(State().modelDatabase, kModelRead, "Tubrix.Report.AltStress318", text, sizeof text) < 0)
      return "<absent>";
    return text;
  }
};

TEST_F(SetCnfWithLibrary, WritesTheCurrentSwitchesToTheFile) {
  WriteTextFile(CnfFile(), "; kept\n-ansi8\n-Platform\n");
  Options().bothEnd = 1;
  Options().altStress318 = 1;
  Options().includeLogo = 1;
  ASSERT_EQ(SetCnf(CnfFile().c_str(), 1), 1);
  EXPECT_EQ(ReadFile(CnfFile()), "; kept\n-ansi8\n-altstress\n-BothEnd\n-IncludeLogo\n");
  EXPECT_EQ(Options().bothEnd, 1);
  EXPECT_EQ(Options().platform, 0);
}

TEST_F(SetCnfWithLibrary, ReadsTheSwitchesOfTheFileIntoTheCurrentValues) {
  WriteTextFile(CnfFile(), "-RunCreep\n-pthrust\n-SupportType\n");
  Options().bothEnd = 1;
  Options().linesPerPage = 60;
  ASSERT_EQ(SetCnf(CnfFile().c_str(), 0), 1);
  EXPECT_EQ(Options().runCreep, 1);
  EXPECT_EQ(Options().pThrust, 1);
  EXPECT_EQ(Options().supportType, 1);
  EXPECT_EQ(Options().bothEnd, 0);
  EXPECT_EQ(Options().linesPerPage, 60) << "only the ten switches change";
}

TEST_F(SetCnfWithLibrary, WritesTheAlternateStressSwitchToTheOpenModelDatabase) {
  State().modelBasePath = (Root() / "model").string();
  ASSERT_TRUE(OpenModelDatabase());
  WriteTextFile(CnfFile(), "-altstress\n");
  ASSERT_EQ(SetCnf(CnfFile().c_str(), 0), 1);
  EXPECT_EQ(AltStress318Key(), "1");
  WriteTextFile(CnfFile(), "-BothEnd\n");
  ASSERT_EQ(SetCnf(CnfFile().c_str(), 0), 1);
  EXPECT_EQ(AltStress318Key(), "0");
  CloseModelDatabase();
}

TEST_F(SetCnfWithLibrary, ARefusalChangesNothing) {
  Options().bothEnd = 1;
  EXPECT_EQ(SetCnf((Root() / "absent.cnf").c_str(), 0), 0);
  EXPECT_EQ(Options().bothEnd, 1);
}

// The setting that names the configuration library, given through the
// settings file, makes it missing or names a library without the entry point.
class SetCnfWithoutLibrary : public SetCnfWithLibrary {
 protected:
  void ExpectNothingChangesWith(const fs::path& library) {
    UseSettingsFile("TARVEX_CONFIG_LIBRARY=" + library.string() + "\n");
    WriteTextFile(CnfFile(), "-RunCreep\n");
    Options().bothEnd = 1;
    EXPECT_EQ(SetCnf(CnfFile().c_str(), 0), 0);
    EXPECT_EQ(SetCnf(CnfFile().c_str(), 1), 0);
    EXPECT_EQ(Options().bothEnd, 1);
    EXPECT_EQ(Options().runCreep, 0);
    EXPECT_EQ(ReadFile(CnfFile()), "-RunCreep\n");
  }
};

TEST_F(SetCnfWithoutLibrary, LibraryMissing) { ExpectNothingChangesWith(Root() / "absent.so"); }

TEST_F(SetCnfWithoutLibrary, EntryPointMissing) { ExpectNothingChangesWith(BuildBin() / "libquandel.so"); }

}  // namespace
}  // namespace tarvex::testing
