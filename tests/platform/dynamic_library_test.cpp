#include "platform/dynamic_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/process_paths.h"
#include "platform/program_version.h"
#include "sibling_libraries.h"
#include "support/child_process.h"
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

// What a child process writes on standard error while `body` runs.
std::string StandardErrorOf(const std::function<void()>& body) {
  TempFolder dir;
  fs::path file = dir / "stderr";
  std::string written = testing::InChildProcess([&] {
    std::fflush(stderr);
    FILE* redirected = std::freopen(file.c_str(), "w", stderr);
    if (redirected == nullptr) return std::string("no redirection");
    ForgetMissingLibraryNotices();
    body();
    std::fflush(stderr);
    return std::string();
  });
  return written.empty() ? testing::ReadFile(file) : "child: " + written;
}

// Each case runs in a child process, with nothing said yet.
TEST(SiblingLibrary, AMissingLibraryIsReportedOncePerProcess) {
  TempFolder dir;
  std::string absent = (dir / "libabsent.so").string();
  testing::WriteFile(dir / "libbroken.so", "not a shared object");
  std::string broken = (dir / "libbroken.so").string();
  struct Case {
    const char* name;
    std::function<void()> body;
    std::string said;  // "" for nothing
  };
  const Case cases[] = {
      {"version library named but absent",
       [&] {
         setenv(kVersionLibrarySetting, absent.c_str(), 1);
         for (int i = 0; i < 3; ++i)
           if (!AskProgramVersion().empty()) std::fputs("a version came back\n", stderr);
       },
       "tarvexpipedb: libquandel.so is missing (the setting TARVEX_VERSION_LIBRARY names " + absent +
           ", which is not there); the program version text stays empty\n"},
      {"configuration library that does not load",
       [&] {
         setenv(kConfigLibrarySetting, broken.c_str(), 1);
         OpenSiblingLibrary(kConfigLibraryName, kConfigLibrarySetting);
         OpenSiblingLibrary(kConfigLibraryName, kConfigLibrarySetting);
       },
       "tarvexpipedb: libsorbenc.so is missing (" + broken +
           " does not load); custom units and the configuration hand-over are off\n"},
      {"found nowhere",
       [] {
         unsetenv("TARVEX_TEST_NO_SUCH_SETTING");
         OpenSiblingLibrary("tarvexnosuchsibling", "TARVEX_TEST_NO_SUCH_SETTING");
         OpenSiblingLibrary("tarvexnosuchsibling", "TARVEX_TEST_NO_SUCH_SETTING");
       },
       "tarvexpipedb: libtarvexnosuchsibling.so is missing (neither in " + LibraryFolder().string() +
           " nor on the loader's search path); its functions are not available\n"},
      {"present beside the library",
       [] {
         unsetenv(kVersionLibrarySetting);
         if (AskProgramVersion().empty()) std::fputs("no version\n", stderr);
       },
       ""},
  };
  for (const Case& c : cases) EXPECT_EQ(StandardErrorOf(c.body), c.said) << c.name;
}

}  // namespace
}  // namespace tarvex
