// The program version that CPipeGlobals asks from the version library.
#include <dlfcn.h>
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

TEST(PipeGlobalsVersion, TheLibraryIsUnloadedAfterTheQuestion) {
  std::string file = (testing::BuildBin() / "libquandel.so").string();
  ScopedEnvironment set(kVersionLibrarySetting, file);
  CPipeGlobals globals;
  ASSERT_STREQ(globals.GetVersionText(), "10.00");
  void* stillLoaded = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
  EXPECT_EQ(stillLoaded, nullptr);
  if (stillLoaded != nullptr) dlclose(stillLoaded);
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
