// The library's own settings are looked up like every other: in the
// "TARVEX_CFG" settings file first, then in the environment.
#include <gtest/gtest.h>

#include "config_sandbox.h"
#include "objects/dump_file.h"
#include "platform/dynamic_library.h"

namespace tarvex::testing {
namespace {

using LibrarySettings = ConfigSandbox;

TEST_F(LibrarySettings, DumpFileComesFromTheSettingsFileBeforeTheEnvironment) {
  SetVariable("TARVEX_DUMP", (Root() / "environment.out").string());
  UseSettingsFile("TARVEX_DUMP=" + (Root() / "settings.out").string() + "\n");
  EXPECT_EQ(DumpFilePath(), Root() / "settings.out");
}

TEST_F(LibrarySettings, VersionLibraryNamedInTheSettingsFile) {
  UseSettingsFile("TARVEX_VERSION_LIBRARY=" + (Root() / "absent.so").string() + "\n");
  EXPECT_FALSE(OpenSiblingLibrary(kVersionLibraryName, kVersionLibrarySetting).IsLoaded());
  UseSettingsFile("TARVEX_VERSION_LIBRARY=" + (BuildBin() / "libquandel.so").string() + "\n");
  EXPECT_TRUE(OpenSiblingLibrary(kVersionLibraryName, kVersionLibrarySetting).IsLoaded());
}

}  // namespace
}  // namespace tarvex::testing
