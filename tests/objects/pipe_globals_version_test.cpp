// The program version that CPipeGlobals asks from the version library.
#include <gtest/gtest.h>

#include "platform/dynamic_library.h"
#include "support/temp_folder.h"
#include "tarvexpipedb/pipe_globals.h"

namespace tarvex {
namespace {

using testing::ScopedEnvironment;

TEST(PipeGlobalsVersion, ComesFromTheVersionLibrary) {
  ScopedEnvironment unset(kVersionLibrarySetting, std::nullopt);
  CPipeGlobals globals;
  EXPECT_STREQ(globals.GetVersionText(), "10.00");
  CPipeGlobals copy(globals);
  EXPECT_STREQ(copy.GetVersionText(), "10.00");
}

TEST(PipeGlobalsVersion, StaysEmptyWithoutTheLibraryOrItsFunction) {
  testing::TempFolder dir;
  for (const std::string& file : {(dir / "libquandel.so").string(), (testing::BuildBin() / "libsorbenc.so").string()}) {
    SCOPED_TRACE(file);
    ScopedEnvironment set(kVersionLibrarySetting, file);
    CPipeGlobals globals;
    EXPECT_STREQ(globals.GetVersionText(), "");
  }
}

}  // namespace
}  // namespace tarvex
