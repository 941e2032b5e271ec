// The lock of a model's files between real processes: a writer's exclusive
// lock keeps other writers and readers out until it ends or its process is
// killed; readers share; a reader makes no lock file; a link or a FIFO at
// the lock's name is refused.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

#include "platform/file_lock.h"
#include "support/temp_folder.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using Kind = FileLock::Kind;

constexpr std::chrono::milliseconds kShortWait{200};

// A child process that holds the lock of `kind` on `file` until it is
// killed; its pid once it holds it.
pid_t HoldInAChild(const fs::path& file, Kind kind) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    std::string problem;
    std::optional<FileLock> lock = FileLock::Take(file, kind, 0644, kShortWait, problem);
    const char byte = lock ? 'y' : 'n';
    if (write(ready[1], &byte, 1) != 1) _exit(1);
    for (;;) pause();
  }
  close(ready[1]);
  char byte = 'n';
  const bool held = read(ready[0], &byte, 1) == 1 && byte == 'y';
  close(ready[0]);
  return held ? child : -1;
}

void Kill(pid_t child) {
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

TEST(FileLock, AWritersLockKeepsOthersOutUntilItsProcessDies) {
  TempFolder dir;
  const fs::path file = dir / "model.lock";
  const pid_t writer = HoldInAChild(file, Kind::kExclusive);
  ASSERT_GT(writer, 0);
  for (Kind kind : {Kind::kExclusive, Kind::kShared}) {
    std::string problem;
    errno = 0;
    EXPECT_FALSE(FileLock::Take(file, kind, 0644, kShortWait, problem));
    EXPECT_EQ(errno, EWOULDBLOCK);
    EXPECT_NE(problem.find("another program held"), std::string::npos) << problem;
  }
  Kill(writer);
  std::string problem;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(FileLock::Take(file, Kind::kExclusive, 0644, kShortWait, problem)) << problem;
  EXPECT_LT(std::chrono::steady_clock::now() - start, kShortWait) << "the dead process's lock was waited for";
}

TEST(FileLock, ReadersShareAndKeepAWriterOut) {
  TempFolder dir;
  const fs::path file = dir / "model.lock";
  std::string problem;
  ASSERT_TRUE(FileLock::Take(file, Kind::kExclusive, 0644, kShortWait, problem)) << "makes the file";
  const pid_t reader = HoldInAChild(file, Kind::kShared);
  ASSERT_GT(reader, 0);
  EXPECT_TRUE(FileLock::Take(file, Kind::kShared, 0644, kShortWait, problem)) << problem;
  EXPECT_FALSE(FileLock::Take(file, Kind::kExclusive, 0644, kShortWait, problem));
  Kill(reader);
}

TEST(FileLock, AReaderMakesNoFileAndAWriterMakesItWithTheModeGiven) {
  TempFolder dir;
  const fs::path file = dir / "model.lock";
  std::string problem;
  {
    std::optional<FileLock> reader = FileLock::Take(file, Kind::kShared, 0600, kShortWait, problem);
    ASSERT_TRUE(reader) << problem;
    EXPECT_EQ(reader->Descriptor(), -1);
    EXPECT_FALSE(fs::exists(file));
  }
  const mode_t umask = ::umask(0);
  EXPECT_TRUE(FileLock::Take(file, Kind::kExclusive, 0600, kShortWait, problem));
  ::umask(umask);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
}

TEST(FileLock, ALinkOrAFifoAtItsNameIsRefused) {
  TempFolder dir;
  testing::WriteFile(dir / "victim", "");
  fs::create_symlink(dir / "victim", dir / "link.lock");
  ASSERT_EQ(mkfifo((dir / "fifo.lock").c_str(), 0644), 0);
  for (const char* name : {"link.lock", "fifo.lock"}) {
    for (Kind kind : {Kind::kExclusive, Kind::kShared}) {
      SCOPED_TRACE(name);
      std::string problem;
      EXPECT_FALSE(FileLock::Take(dir / name, kind, 0644, kShortWait, problem));
      EXPECT_NE(problem.find(name), std::string::npos) << problem;
    }
  }
}

}  // namespace
}  // namespace tarvex
