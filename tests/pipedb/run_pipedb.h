#pragma once
// Runs the built pipedb binary with arguments and collects its exit status,
// standard output and standard error.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/another_user.h"
#include "support/temp_folder.h"

namespace pipedb::test {

// Longer than any run of the tool takes, even under the sanitizers.
inline constexpr unsigned kPipedbTimeLimitSeconds = 120;

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

// A run of pipedb started and not yet waited for: its process and the files
// that catch its output.
class PipedbRun {
 public:
  // With `asAnotherUser`, pipedb runs as a user other than the owner of the
  // test's files (see support/another_user.h).
  explicit PipedbRun(const std::vector<std::string>& args, const std::filesystem::path& workingFolder = {},
                     bool asAnotherUser = false) {
    std::string program = (tarvex::testing::BuildBin() / "pipedb").string();
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    for (std::string& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    const std::filesystem::path outPath = capture_ / "out", errPath = capture_ / "err";
    pid_ = fork();
    if (pid_ == 0) {
      int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      int in = open("/dev/null", O_RDONLY);
      if (out < 0 || err < 0 || in < 0) _exit(127);
      dup2(in, 0);
      dup2(out, 1);
      dup2(err, 2);
      if (!workingFolder.empty() && chdir(workingFolder.c_str()) != 0) _exit(127);
      if (asAnotherUser && !tarvex::testing::BecomeAnotherUser()) _exit(127);
      alarm(kPipedbTimeLimitSeconds);  // a run that hangs ends with SIGALRM (status -1)
      execv(program.c_str(), cargs.data());
      _exit(127);
    }
  }
  PipedbRun(const PipedbRun&) = delete;
  PipedbRun& operator=(const PipedbRun&) = delete;

  // Waits for the run to end.
  RunResult Wait() {
    RunResult run;
    int wstatus = 0;
    if (pid_ > 0 && waitpid(pid_, &wstatus, 0) == pid_ && WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
    pid_ = -1;
    run.out = tarvex::testing::ReadFile(capture_ / "out");
    run.err = tarvex::testing::ReadFile(capture_ / "err");
    return run;
  }
  ~PipedbRun() {
    if (pid_ > 0) Wait();
  }

 private:
  tarvex::testing::TempFolder capture_;
  pid_t pid_ = -1;
};

inline RunResult RunPipedb(const std::vector<std::string>& args, const std::filesystem::path& workingFolder = {},
                           bool asAnotherUser = false) {
  return PipedbRun(args, workingFolder, asAnotherUser).Wait();
}

}  // namespace pipedb::test
