#include <gtest/gtest.h>
#include <stdio.h>

#include <cstring>
#include <string>

#include "config_sandbox.h"
#include "tarvexpipedb/config.h"

namespace tarvex::testing {
namespace {

class CnfLocator : public ConfigSandbox {
 protected:
  void SetUp() override {
    ConfigSandbox::SetUp();
    SetVariable("APPDATA", (Root() / "appdata").string());
    fs::create_directories(UserCopy().parent_path());
  }

  fs::path UserCopy() const { return Root() / "appdata" / ".tarvex" / "Ductora.cnf"; }

  static std::string Find() {
    char path[kTarvexPathBufferSize] = "stale";
    FindCnfFile(path);
    return path;
  }
};

TEST_F(CnfLocator, FileInCurrentDirectoryIsUsedWhereItIsAndCopiedOnce) {
  WriteTextFile(WorkFolder() / "Ductora.cnf", "-ansi8\n");
  EXPECT_EQ(Find(), (WorkFolder() / "Ductora.cnf").string());
  EXPECT_EQ(ReadFile(UserCopy()), "-ansi8\n");

  WriteTextFile(WorkFolder() / "Ductora.cnf", "-ansi4\n");
  EXPECT_EQ(Find(), (WorkFolder() / "Ductora.cnf").string());
  EXPECT_EQ(ReadFile(UserCopy()), "-ansi8\n") << "an existing per-user copy is never overwritten";
}

TEST_F(CnfLocator, FileCopiedFromACaseBlindSystemIsFound) {
  WriteTextFile(WorkFolder() / "DUCTORA.CNF", "-ansi8\n");
  EXPECT_EQ(Find(), (WorkFolder() / "DUCTORA.CNF").string());
}

TEST_F(CnfLocator, WithNoFileAnywhereThePerUserCopyIsUsed) {
  EXPECT_EQ(Find(), "");
  WriteTextFile(UserCopy(), "-metric\n");
  EXPECT_EQ(Find(), UserCopy().string());
}

TEST_F(CnfLocator, SettingsFileNamesTheDefinitionsFolder) {
  const fs::path definitions = Root() / "definitions";
  WriteTextFile(definitions / "Ductora.cnf", "-si\n");
  UseSettingsFile("TARVEXDEF=" + (definitions / "tarvex.def").string() + "\n");
  EXPECT_EQ(Find(), (definitions / "Ductora.cnf").string());
  EXPECT_EQ(ReadFile(UserCopy()), "-si\n");
}

TEST_F(CnfLocator, DefinitionsFolderWithoutTheFileFallsThrough) {
  SetVariable("TARVEXDEF", (Root() / "empty" / "tarvex.def").string());
  WriteTextFile(UserCopy(), "copy\n");
  EXPECT_EQ(Find(), UserCopy().string());
}

TEST_F(CnfLocator, CurrentDirectoryComesBeforeTheDefinitionsFolder) {
  WriteTextFile(WorkFolder() / "Ductora.cnf", "here\n");
  WriteTextFile(Root() / "definitions" / "Ductora.cnf", "there\n");
  SetVariable("TARVEXDEF", (Root() / "definitions" / "x").string());
  EXPECT_EQ(Find(), (WorkFolder() / "Ductora.cnf").string());
}

// The per-user folder: "APPDATA" when set, else $XDG_CONFIG_HOME, else
// $HOME/.config; an empty variable counts as unset.
struct UserFolderCase {
  const char* name;
  const char* appData;
  const char* xdgConfigHome;
  const char* home;
  const char* expectedFolder;  // relative to the sandbox, or null for none
};

class PerUserFolder : public ConfigSandbox, public ::testing::WithParamInterface<UserFolderCase> {};

TEST_P(PerUserFolder, IsChosenFromTheEnvironment) {
  const UserFolderCase& c = GetParam();
  for (const char* folder : {"appdata", "xdg", "home/.config"})
    WriteTextFile(Root() / folder / ".tarvex" / "Ductora.cnf", folder);
  auto set = [&](const char* name, const char* value) {
    if (value) SetVariable(name, value[0] ? (Root() / value).string() : std::string());
  };
  set("APPDATA", c.appData);
  set("XDG_CONFIG_HOME", c.xdgConfigHome);
  set("HOME", c.home);

  char path[kTarvexPathBufferSize] = "";
  CopyFileToUserDataTarvexDir("Ductora", "cnf", path, true);
  if (c.expectedFolder)
    EXPECT_EQ(std::string(path), (Root() / c.expectedFolder / ".tarvex" / "Ductora.cnf").string());
  else
    EXPECT_STREQ(path, "");
}

INSTANTIATE_TEST_SUITE_P(Variables, PerUserFolder,
                         ::testing::Values(UserFolderCase{"AppDataFirst", "appdata", "xdg", "home", "appdata"},
                                           UserFolderCase{"XdgWithoutAppData", nullptr, "xdg", "home", "xdg"},
                                           UserFolderCase{"EmptyAppData", "", "xdg", "home", "xdg"},
                                           UserFolderCase{"HomeConfig", nullptr, nullptr, "home", "home/.config"},
                                           UserFolderCase{"EmptyXdg", nullptr, "", "home", "home/.config"},
                                           UserFolderCase{"NoneAtAll", nullptr, nullptr, nullptr, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CnfLocator, CopyPointsAtAWritableCopyOnlyWhenAsked) {
  const fs::path source = Root() / "program" / "Ductora.cnf";
  WriteTextFile(source, "program\n");
  fs::permissions(source, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  char path[kTarvexPathBufferSize];
  std::strcpy(path, source.c_str());
  CopyFileToUserDataTarvexDir("Ductora", "cnf", path, false);
  EXPECT_EQ(std::string(path), source.string());
  ASSERT_TRUE(fs::exists(UserCopy()));

  CopyFileToUserDataTarvexDir("Ductora", "cnf", path, true);
  EXPECT_EQ(std::string(path), UserCopy().string());
  EXPECT_NE(fs::status(UserCopy()).permissions() & fs::perms::owner_write, fs::perms::none);
}

TEST_F(CnfLocator, MissingPerUserFolderIsNotCreatedAndThePathIsKept) {
  fs::remove_all(Root() / "appdata");
  WriteTextFile(Root() / "program" / "Ductora.cnf", "program\n");
  char path[kTarvexPathBufferSize];
  std::strcpy(path, (Root() / "program" / "Ductora.cnf").c_str());
  CopyFileToUserDataTarvexDir("Ductora", "cnf", path, true);
  EXPECT_EQ(std::string(path), (Root() / "program" / "Ductora.cnf").string());
  EXPECT_FALSE(fs::exists(Root() / "appdata"));
}

TEST_F(CnfLocator, PerUserTargetLongerThanAPathBufferIsRefused) {
  SetVariable("APPDATA", (Root() / std::string(250, 'd')).string());
  char path[kTarvexPathBufferSize] = "";
  CopyFileToUserDataTarvexDir("Ductora", "cnf", path, true);
  EXPECT_STREQ(path, "");
}

// The host program's own folder is found through the running executable, so
// this case runs a copy of the test program placed beside a "Ductora.cnf";
// in that copy the same case only prints what it finds, with the per-user
// folder of the case that started it.
TEST_F(CnfLocator, ProgramFolderFileMakesTheHostUseThePerUserCopy) {
  if (const char* parentAppData = getenv("TARVEX_LOCATOR_CHILD")) {
    SetVariable("APPDATA", parentAppData);
    char path[kTarvexPathBufferSize] = "";
    FindCnfFile(path);
    printf("found=[%s]\n", path);
    return;
  }
  const fs::path program = Root() / "bin" / "test_config";
  fs::create_directories(program.parent_path());
  fs::copy_file("/proc/self/exe", program);
  WriteTextFile(program.parent_path() / "Ductora.cnf", "-ansi1\n");

  const std::string command = "TARVEX_LOCATOR_CHILD=" + (Root() / "appdata").string() + " " + program.string() +
                              " --gtest_filter=CnfLocator.ProgramFolderFileMakesTheHostUseThePerUserCopy 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  ASSERT_EQ(pclose(pipe), 0) << output;

  EXPECT_NE(output.find("found=[" + UserCopy().string() + "]"), std::string::npos) << output;
  EXPECT_EQ(ReadFile(UserCopy()), "-ansi1\n");
}

}  // namespace
}  // namespace tarvex::testing
