#include "platform/dynamic_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "sibling_libraries.h"
#include "support/temp_folder.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;
using testing::BuildBin;
using testing::ScopedEnvironment;
using testing::TempFolder;

// The file a loaded function comes from.
fs::path FileOf(void* function) {
  Dl_info info{};
  if (function == nullptr || dladdr(function, &info) == 0 || info.dli_fname == nullptr) return {};
  return info.dli_fname;
}

TEST(DynamicLibrary, FindsTheFunctionsOfALoadedLibrary) {
  DynamicLibrary library((BuildBin() / "libquandel.so").string());
  ASSERT_TRUE(library.IsLoaded());
  EXPECT_NE(library.FindFunction<GetPipeVersionInfoExFn>("GetPipeVersionInfoEx"), nullptr);
  EXPECT_EQ(library.FindSymbol("NoSuchFunction"), nullptr);
  EXPECT_EQ(library.FindSymbol(nullptr), nullptr);
  library.Release();
  EXPECT_FALSE(library.IsLoaded());
  EXPECT_EQ(library.FindSymbol("GetPipeVersionInfoEx"), nullptr);
}

TEST(DynamicLibrary, AMissingFileLoadsNothing) {
  TempFolder dir;
  DynamicLibrary missing((dir / "libnothing.so").string());
  EXPECT_FALSE(missing.IsLoaded());
  EXPECT_EQ(missing.FindSymbol("GetPipeVersionInfoEx"), nullptr);
  EXPECT_FALSE(DynamicLibrary("").IsLoaded());
  testing::WriteFile(dir / "libnotelf.so", "not a shared object");
  EXPECT_FALSE(DynamicLibrary((dir / "libnotelf.so").string()).IsLoaded());
}

TEST(DynamicLibrary, MovingHandsTheHandleOver) {
  DynamicLibrary first((BuildBin() / "libquandel.so").string());
  DynamicLibrary second(std::move(first));
  EXPECT_FALSE(first.IsLoaded());  // NOLINT(bugprone-use-after-move): moved-from is empty
  EXPECT_TRUE(second.IsLoaded());
  DynamicLibrary third;
  third = std::move(second);
  EXPECT_TRUE(third.IsLoaded());
  EXPECT_NE(third.FindSymbol("GetPipeVersionInfoEx"), nullptr);
}

TEST(SiblingLibrary, IsFoundBesideTheLibraryWithoutASetting) {
  ScopedEnvironment unset(kVersionLibrarySetting, std::nullopt);
  DynamicLibrary library = OpenSiblingLibrary(kVersionLibraryName, kVersionLibrarySetting);
  ASSERT_TRUE(library.IsLoaded());
  fs::path file = FileOf(library.FindSymbol("GetPipeVersionInfoEx"));
  EXPECT_TRUE(fs::equivalent(file, BuildBin() / "libquandel.so"));
}

TEST(SiblingLibrary, TheSettingNamesAnotherFile) {
  TempFolder dir;
  fs::copy_file(BuildBin() / "libquandel.so", dir / "version-elsewhere.so");
  ScopedEnvironment set(kVersionLibrarySetting, (dir / "version-elsewhere.so").string());
  DynamicLibrary library = OpenSiblingLibrary(kVersionLibraryName, kVersionLibrarySetting);
  ASSERT_TRUE(library.IsLoaded());
  EXPECT_TRUE(fs::equivalent(FileOf(library.FindSymbol("GetPipeVersionInfoEx")), dir / "version-elsewhere.so"));
}

TEST(SiblingLibrary, ARelativeSettingIsTakenFromTheCurrentFolder) {
  TempFolder dir;
  fs::copy_file(BuildBin() / "libquandel.so", dir / "libquandel.so");
  testing::ScopedCurrentFolder here(dir.Path());
  ScopedEnvironment set(kVersionLibrarySetting, "libquandel.so");
  DynamicLibrary library = OpenSiblingLibrary(kVersionLibraryName, kVersionLibrarySetting);
  ASSERT_TRUE(library.IsLoaded());
  EXPECT_TRUE(fs::equivalent(FileOf(library.FindSymbol("GetPipeVersionInfoEx")), dir / "libquandel.so"));
}

TEST(SiblingLibrary, ASettingNamingNoFileMeansTheLibraryIsMissing) {
  TempFolder dir;
  for (const std::string& value : {(dir / "absent.so").string(), std::string()}) {
    SCOPED_TRACE(value);
    ScopedEnvironment set(kConfigLibrarySetting, value);
    EXPECT_FALSE(OpenSiblingLibrary(kConfigLibraryName, kConfigLibrarySetting).IsLoaded());
  }
}

TEST(SiblingLibrary, ALibraryFoundNowhereIsMissing) {
  ScopedEnvironment unset("TARVEX_TEST_NO_SUCH_SETTING", std::nullopt);
  EXPECT_FALSE(OpenSiblingLibrary("tarvexnosuchsibling", "TARVEX_TEST_NO_SUCH_SETTING").IsLoaded());
}

}  // namespace
}  // namespace tarvex
