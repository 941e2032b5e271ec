#include <array>

#include "plugin_fixture.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;
using Options = std::array<int16_t, TARVEX_CNF_OPTION_WORDS>;

class CnfOptionsPlugin : public ::testing::Test {
 protected:
  void SetUp() override {
    set = testing::LoadPluginFunction<SetDuctoraCnfFn>(library, "libsorbenc.so", "SetDuctoraCnf");
    ASSERT_NE(set, nullptr);
    path = (dir / "Ductora.cnf").string();
  }
  int32_t Write(Options options) { return set(path.c_str(), 1, options.data(), 0); }
  // The switches read back, or all -1 when the call failed.
  Options Read() {
    Options options;
    options.fill(-1);
    if (set(path.c_str(), 0, options.data(), 0) == 0) options.fill(-1);
    return options;
  }
  DynamicLibrary library;
  SetDuctoraCnfFn set = nullptr;
  TempFolder dir;
  std::string path;
};

TEST_F(CnfOptionsPlugin, ReadsTheSwitchesAsTheConfigurationReaderSeesThem) {
  WriteFile(path,
            "Company Name = Acme -BothEnd\n"  // a company name, not an option
            "  -ALTSTRESS ; old stress rules\n"
            "/mavik_pel\n"
            ";-PElongation\n"                  // a comment
            "-PThrustWithMore\n"               // a prefix keyword
            "SupportType\n"                    // no dash: no option
            "-ansi8\n"
            "-IncludeLogoX\n"                  // an exact keyword: no match
            "-runcreep");                       // last line without a line end
  EXPECT_EQ(Read(), (Options{1, 0, 1, 0, 1, 0, 0, 1, 0, 0}));
}

TEST_F(CnfOptionsPlugin, WritingKeepsEveryOtherLineAndAddsTheMissingSwitches) {
  WriteFile(path,
            "; Ductora configuration\n"
            "Company Name = Acme\n"
            "-ansi8 ; piping code\n"
            "-bothend ; kept as written while on\n"
            "-Platform\n"
            "-metric\n"
            "-BothEnd\n");  // a second line of a switch that is on goes
  Options on{};
  on[TARVEX_CNF_BOTHEND] = 1;
  on[TARVEX_CNF_RUNCREEP] = 1;
  on[TARVEX_CNF_INCLUDELOGO] = 1;
  ASSERT_NE(Write(on), 0);
  EXPECT_EQ(ReadFile(path),
            "; Ductora configuration\n"
            "Company Name = Acme\n"
            "-ansi8 ; piping code\n"
            "-bothend ; kept as written while on\n"
            "-metric\n"
            "-RunCreep\n"
            "-IncludeLogo\n");
  EXPECT_EQ(Read(), on);
}

TEST_F(CnfOptionsPlugin, EverySwitchRoundTrips) {
  WriteFile(path, "-si\n");
  for (int word = 0; word < TARVEX_CNF_OPTION_WORDS; ++word) {
    SCOPED_TRACE(word);
    Options one{};
    one[word] = 1;
    ASSERT_NE(Write(one), 0);
    EXPECT_EQ(Read(), one);
  }
  Options all;
  all.fill(1);
  ASSERT_NE(Write(all), 0);
  EXPECT_EQ(Read(), all);
  ASSERT_NE(Write(Options{}), 0);
  EXPECT_EQ(Read(), Options{});
  EXPECT_EQ(ReadFile(path), "-si\n");
}

TEST_F(CnfOptionsPlugin, KeepsWindowsLineEndsAndAFileWithoutAFinalLineEnd) {
  WriteFile(path, "-si\r\n-ansi8");
  Options on{};
  on[TARVEX_CNF_PTHRUST] = 1;
  ASSERT_NE(Write(on), 0);
  EXPECT_EQ(ReadFile(path), "-si\r\n-ansi8\r\n-PThrust\r\n");
  ASSERT_NE(Write(Options{}), 0);
  EXPECT_EQ(ReadFile(path), "-si\r\n-ansi8\r\n");
}

Options Failed() {
  Options failed;
  failed.fill(-1);
  return failed;
}

TEST_F(CnfOptionsPlugin, WritingMakesAMissingFileReadingNeedsOne) {
  EXPECT_EQ(Read(), Failed());
  EXPECT_FALSE(fs::exists(path));
  Options on{};
  on[TARVEX_CNF_ALTSTRESS] = 1;
  on[TARVEX_CNF_PLATFORM] = 1;
  ASSERT_NE(Write(on), 0);
  EXPECT_EQ(ReadFile(path), "-altstress\n-Platform\n");
}

TEST_F(CnfOptionsPlugin, ReplacesTheFileWholeAndKeepsItsPermissions) {
  WriteFile(path, "-si\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  Options on{};
  on[TARVEX_CNF_EXPGAPIND] = 1;
  ASSERT_NE(Write(on), 0);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.Path())) ++entries;
  EXPECT_EQ(entries, 1);  // no temporary file is left behind
}

TEST_F(CnfOptionsPlugin, FailsWithoutAFileToWorkOn) {
  Options on{};
  on[TARVEX_CNF_BOTHEND] = 1;
  for (const std::string& bad : {dir.Path().string(), (dir / "missing" / "Ductora.cnf").string(), std::string()}) {
    SCOPED_TRACE(bad);
    path = bad;
    EXPECT_EQ(Write(on), 0);
    EXPECT_EQ(Read(), Failed());
  }
  EXPECT_TRUE(fs::is_directory(dir.Path()));
  EXPECT_EQ(set(nullptr, 1, on.data(), 0), 0);
  EXPECT_EQ(set((dir / "Ductora.cnf").string().c_str(), 1, nullptr, 0), 0);
  EXPECT_FALSE(fs::exists(dir / "Ductora.cnf"));
}

}  // namespace
}  // namespace tarvex
