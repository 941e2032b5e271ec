#include <gtest/gtest.h>

#include "platform/environment.h"
#include "platform/process_paths.h"
#include "support/temp_folder.h"

namespace tarvex {
namespace {

TEST(ProcessPaths, HostProgramIsThisTestProgram) {
  std::filesystem::path program = HostProgramPath();
  EXPECT_EQ(program.filename(), "test_platform");
  EXPECT_TRUE(std::filesystem::equivalent(program.parent_path(), testing::BuildBin()));
}

TEST(ProcessPaths, LibraryFolderIsWhereItsCodeWasLoadedFrom) {
  // The tests link the library's code into the program itself.
  std::filesystem::path folder = LibraryFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(folder.is_absolute());
  EXPECT_TRUE(std::filesystem::equivalent(folder, testing::BuildBin()));
}

TEST(Environment, TellsSetEmptyAndMissingVariablesApart) {
  {
    testing::ScopedEnvironment set("TARVEX_TEST_VARIABLE", "value=with equals");
    EXPECT_EQ(GetEnvironmentVariable("TARVEX_TEST_VARIABLE"), "value=with equals");
  }
  {
    testing::ScopedEnvironment empty("TARVEX_TEST_VARIABLE", "");
    EXPECT_EQ(GetEnvironmentVariable("TARVEX_TEST_VARIABLE"), "");
  }
  EXPECT_EQ(GetEnvironmentVariable("TARVEX_TEST_VARIABLE"), std::nullopt);
}

}  // namespace
}  // namespace tarvex
