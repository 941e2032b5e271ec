// Files made as a trusted database makes them, and outside files read as
// it reads them: the whole-file replacement passes over what is planted at
// its temporary names and keeps the replaced file's mode; the bounded read
// refuses what is no regular file and what is larger than its bound.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/bounded_read.h"
#include "platform/new_files.h"
#include "support/temp_folder.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

fs::path TemporaryName(const fs::path& target, unsigned n) {
  return target.string() + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(n);
}

TEST(ReplaceFileWithBytes, PassesOverLinksAtItsTemporaryNamesAndKeepsTheMode) {
  TempFolder dir;
  const fs::path target = dir / "out.json", victim = dir / "victim";
  WriteFile(victim, "the victim");
  WriteFile(target, "old");
  chmod(target.c_str(), 0640);
  for (unsigned n = 1; n <= 3; ++n) fs::create_symlink(victim, TemporaryName(target, n));
  std::string problem;
  ASSERT_TRUE(ReplaceFileWithBytes(target, "new", problem)) << problem;
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_EQ(ReadFile(victim), "the victim");
  EXPECT_FALSE(fs::is_symlink(target));
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));

  for (unsigned n = 4; n <= 100; ++n) fs::create_symlink(victim, TemporaryName(target, n));
  EXPECT_FALSE(ReplaceFileWithBytes(target, "newer", problem));
  EXPECT_NE(problem.find("cannot create a temporary file beside"), std::string::npos) << problem;
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_EQ(ReadFile(victim), "the victim");
}

// A link at the target itself is replaced by the file, not written through.
TEST(ReplaceFileWithBytes, ALinkAtTheTargetIsReplacedNotFollowed) {
  TempFolder dir;
  const fs::path target = dir / "out.svg", victim = dir / "victim";
  WriteFile(victim, "the victim");
  fs::create_symlink(victim, target);
  std::string problem;
  ASSERT_TRUE(ReplaceFileWithBytes(target, "<svg/>", problem)) << problem;
  EXPECT_FALSE(fs::is_symlink(target));
  EXPECT_EQ(ReadFile(target), "<svg/>");
  EXPECT_EQ(ReadFile(victim), "the victim");
}

TEST(ReadBoundedFile, ReadsAFileOfUpToItsBoundAndRefusesTheRest) {
  TempFolder dir;
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  WriteFile(dir / "four", "four");
  struct Case {
    fs::path file;
    bool read;
    int error;
    const char* says;
  } cases[] = {
      {dir / "four", true, 0, ""},
      {dir / "missing", false, ENOENT, "cannot be read: No such file or directory"},
      {fifo, false, EINVAL, "is a FIFO, not a regular file"},
      {"/dev/zero", false, EINVAL, "is a device, not a regular file"},
      {dir.Path(), false, EISDIR, "is a folder, not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    std::string bytes;
    ReadProblem problem;
    EXPECT_EQ(ReadBoundedFile(c.file, 4, bytes, problem), c.read);
    EXPECT_EQ(problem.error, c.error);
    EXPECT_EQ(problem.text, c.says);
    if (c.read) {
      EXPECT_EQ(bytes, "four");
    }
  }
  std::string bytes;
  ReadProblem problem;
  EXPECT_FALSE(ReadBoundedFile(dir / "four", 3, bytes, problem));
  EXPECT_EQ(problem.error, EFBIG);
  EXPECT_EQ(problem.text, "is larger than 3 bytes");
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
}  // namespace tarvex
