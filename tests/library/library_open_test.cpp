// Which file the queries open, how a library that cannot be read answers,
// and the menu file that every close deletes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "library/library_access.h"
#include "library/library_fixture.h"

namespace tarvex::testing {
namespace {

using namespace TarvexPipeDb;

std::string FirstSize(CTarvexPipeDb& db) {
  char buffer[32] = "none";
  int32_t length = 0;
  db.LibGetStringValue(PipeLibSizes, nullptr, 0, buffer, &length);
  return buffer;
}

LibraryBytes OtherLibrary() {
  LibraryBytes library;
  library.Add(kMetricPipeSizeRecord, "OTHER");
  return library;
}

TEST_F(LibraryTest, TheSettingNamesTheLibraryWhenItsFileOpens) {
  WriteFile(folder_ / "other.lib", OtherLibrary().Text());
  ScopedEnvironment setting("DUCTORA_LIB", (folder_ / "other.lib").string());
  EXPECT_EQ(FirstSize(db_), "OTHER");
}

TEST_F(LibraryTest, ASettingNamingAMissingFileFallsBackToTheSetName) {
  ScopedEnvironment setting("DUCTORA_LIB", (folder_ / "missing.lib").string());
  EXPECT_EQ(FirstSize(db_), "2");
}

TEST_F(LibraryTest, TheSettingIsTakenFromTheSettingsFile) {
  WriteFile(folder_ / "other.lib", OtherLibrary().Text());
  WriteFile(folder_ / "tarvex.cfg", "DUCTORA_LIB=" + (folder_ / "other.lib").string() + "\n");
  ScopedEnvironment settings("TARVEX_CFG", (folder_ / "tarvex.cfg").string());
  EXPECT_EQ(FirstSize(db_), "OTHER");
}

TEST_F(LibraryTest, NoNameMeansAnEmptyLibrary) {
  CTarvexPipeDb unnamed;
  EXPECT_EQ(unnamed.LibGetTypeCount(PipeLibSizes, nullptr), 0);
  EXPECT_EQ(FirstSize(unnamed), "none");
}

// Files that are no library, or not a whole one, answer as an empty library.
TEST_F(LibraryTest, AnUnreadableLibraryIsEmpty) {
  std::string whole = SmallLibrary().Text();
  LibraryBytes negative = SmallLibrary();
  negative.SetStatedCount(-1);
  LibraryBytes tooMany = SmallLibrary();
  tooMany.SetStatedCount(30000);
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"an empty file", ""},
      {"a short header", whole.substr(0, 47)},
      {"a negative entry count", negative.Text()},
      {"an entry table longer than the file", tooMany.Text()},
      {"an entry table cut short", whole.substr(0, 48 + 20 * 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(folder_ / "pipe.lib", c.bytes);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(db_.LibGetTypeCount(PipeLibSizes, nullptr), 0);
    EXPECT_EQ(db_.LibGetTypeCount(PipeLibSchedules, "4"), 0);
    EXPECT_EQ(FirstSize(db_), "none");
    // A library that was never open is not closed: no menu file is looked at.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  }
}

// A FIFO or a device in the library's place is not opened (nor waited on):
// the queries answer as for an empty library, and the person is told.
TEST_F(LibraryTest, AFifoOrADeviceIsNoLibrary) {
  const std::filesystem::path fifo = folder_ / "fifo.lib";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  for (const std::string& name : {fifo.string(), std::string("/dev/zero")}) {
    SCOPED_TRACE(name);
    db_.SetLibFilename(name.c_str());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(db_.LibGetTypeCount(PipeLibSizes, nullptr), 0);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("the pipe library " + name + " is a "), std::string::npos);
  }
}

// The library makes no menu file, so closing it deletes none: a user's
// "plibmenu.mnu" in the current folder stays, and without one nothing is said.
TEST_F(LibraryTest, ClosingLeavesTheCurrentFolderAlone) {
  WriteFile(folder_ / "plibmenu.mnu", "menu");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(db_.LibGetTypeCount(PipeLibSizes, nullptr), 4);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(tarvex::testing::ReadFile(folder_ / "plibmenu.mnu"), "menu");

  std::filesystem::remove(folder_ / "plibmenu.mnu");
  ::testing::internal::CaptureStderr();
  // A named count asks the private query inside: the library is closed once.
  EXPECT_EQ(db_.LibGetTypeCount(PipeLibSchedules, "4"), 4);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(State().library.open);
}

TEST_F(LibraryTest, TheSaveReadsADensityFromTheSetLibrary) {
  struct Case {
    const char* material;
    double density;
  } cases[] = {{"CS", 0.283}, {"cs ", 0.283}, {"ORT", 0.25}, {"ODD", 0.0}, {"NONE", 0.0}, {"CUT", 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.material);
    EXPECT_NEAR(LibraryMaterialDensity(c.material), c.density, 1e-6);
  }
  CTarvexPipeDb other;
  other.SetLibFilename("");
  EXPECT_EQ(LibraryMaterialDensity("CS"), 0.0) << "the name last set is the process's";
}

TEST_F(LibraryTest, TheSaveReadsASpectrumByItsListingPosition) {
  LibrarySpectrum spectrum;
  ASSERT_TRUE(FindLibrarySpectrum(0, spectrum));
  EXPECT_EQ(spectrum.kind, 3);
  std::vector<std::pair<double, double>> rows = {{1, 10.5}, {2, 20.5}, {3, 30.5}};
  EXPECT_EQ(spectrum.rows, rows);
  EXPECT_FALSE(FindLibrarySpectrum(1, spectrum));
  EXPECT_FALSE(FindLibrarySpectrum(-1, spectrum));
}

}  // namespace
}  // namespace tarvex::testing
