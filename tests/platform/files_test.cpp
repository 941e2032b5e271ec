#include "platform/files.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

class Files : public ::testing::Test {
 protected:
  TempFolder dir;
};

TEST_F(Files, CopyOverwritingReplacesTheTarget) {
  WriteFile(dir / "from", "new");
  WriteFile(dir / "to", "old and longer");
  EXPECT_TRUE(CopyFileOverwriting(dir / "from", dir / "to"));
  EXPECT_EQ(ReadFile(dir / "to"), "new");
  EXPECT_TRUE(CopyFileOverwriting(dir / "from", dir / "fresh"));
  EXPECT_EQ(ReadFile(dir / "fresh"), "new");
}

TEST_F(Files, CopyIfAbsentKeepsAnExistingTarget) {
  WriteFile(dir / "from", "new");
  WriteFile(dir / "to", "old");
  EXPECT_FALSE(CopyFileIfAbsent(dir / "from", dir / "to"));
  EXPECT_EQ(ReadFile(dir / "to"), "old");
  EXPECT_TRUE(CopyFileIfAbsent(dir / "from", dir / "fresh"));
  EXPECT_EQ(ReadFile(dir / "fresh"), "new");
}

TEST_F(Files, FailuresAnswerFalseWithoutThrowing) {
  EXPECT_FALSE(CopyFileOverwriting(dir / "missing", dir / "to"));
  EXPECT_FALSE(fs::exists(dir / "to"));
  WriteFile(dir / "from", "x");
  EXPECT_FALSE(CopyFileOverwriting(dir / "from", dir / "no-folder" / "to"));
  EXPECT_FALSE(DeleteFile(dir / "missing"));
  EXPECT_FALSE(MakeUserWritable(dir / "missing"));
  EXPECT_FALSE(SetCurrentFolder(dir / "missing"));
}

// A link planted at the target of a copy is never written through: the copy
// over it replaces the link, the copy where nothing may be refuses it.
TEST_F(Files, ACopyNeverWritesThroughALinkAtItsTarget) {
  WriteFile(dir / "from", "new");
  WriteFile(dir / "victim", "kept");
  fs::create_symlink(dir / "victim", dir / "over");
  EXPECT_TRUE(CopyFileOverwriting(dir / "from", dir / "over"));
  EXPECT_FALSE(fs::is_symlink(dir / "over"));
  EXPECT_EQ(ReadFile(dir / "over"), "new");
  fs::create_symlink(dir / "nothing-yet", dir / "dangling");
  EXPECT_FALSE(CopyFileIfAbsent(dir / "from", dir / "dangling"));
  EXPECT_FALSE(fs::exists(dir / "nothing-yet"));
  EXPECT_EQ(ReadFile(dir / "victim"), "kept");
}

TEST_F(Files, DeleteRemovesTheFile) {
  WriteFile(dir / "file", "x");
  EXPECT_TRUE(DeleteFile(dir / "file"));
  EXPECT_FALSE(fs::exists(dir / "file"));
}

TEST_F(Files, MakeUserWritableClearsReadOnly) {
  WriteFile(dir / "file", "x");
  fs::permissions(dir / "file", fs::perms::owner_read | fs::perms::group_read);
  EXPECT_TRUE(MakeUserWritable(dir / "file"));
  fs::perms perms = fs::status(dir / "file").permissions();
  EXPECT_NE(perms & fs::perms::owner_write, fs::perms::none);
  EXPECT_NE(perms & fs::perms::group_read, fs::perms::none);  // the rest is kept
}

TEST_F(Files, CreateFolderSucceedsWhenTheFolderIsThereAfterwards) {
  EXPECT_TRUE(CreateFolder(dir / "new"));
  EXPECT_TRUE(fs::is_directory(dir / "new"));
  EXPECT_TRUE(CreateFolder(dir / "new"));
  EXPECT_FALSE(CreateFolder(dir / "missing" / "new"));
  WriteFile(dir / "file", "x");
  EXPECT_FALSE(CreateFolder(dir / "file"));
}

TEST_F(Files, CurrentFolderCanBeSetAndRead) {
  testing::ScopedCurrentFolder restore(fs::current_path());
  ASSERT_TRUE(SetCurrentFolder(dir.Path()));
  EXPECT_TRUE(fs::equivalent(GetCurrentFolder(), dir.Path()));
}

TEST_F(Files, FileExistsOnlyForEntriesThatAreNoFolders) {
  WriteFile(dir / "file", "x");
  EXPECT_TRUE(FileExists(dir / "file"));
  EXPECT_FALSE(FileExists(dir.Path()));
  EXPECT_FALSE(FileExists(dir / "missing"));
}

}  // namespace
}  // namespace tarvex
