#pragma once
// Runs a test body in a forked child, so that process limits it sets (a
// file-size limit, say) cannot reach other tests. The body answers what
// went wrong; the parent gets that text back, empty when every check held.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace tarvex::testing {

inline std::string InChildProcess(const std::function<std::string()>& body) {
  int channel[2];
  if (pipe(channel) != 0) return "no pipe";
  pid_t pid = fork();
  if (pid < 0) return "no fork";
  if (pid == 0) {
    close(channel[0]);
    std::string report = body();
    for (size_t sent = 0; sent < report.size();) {
      ssize_t n = write(channel[1], report.data() + sent, report.size() - sent);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(channel[1]);
  std::string report;
  char buffer[256];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
  close(channel[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status)) report += "child ended by signal " + std::to_string(WTERMSIG(status));
  return report;
}

// The file-size limit of this process (a child's, normally): writes beyond
// it fail, with SIGXFSZ ignored. RLIM_INFINITY lifts it back to the hard limit.
inline void SetFileSizeLimit(rlim_t limit) {
  struct rlimit r;
  getrlimit(RLIMIT_FSIZE, &r);
  r.rlim_cur = limit == RLIM_INFINITY ? r.rlim_max : limit;
  setrlimit(RLIMIT_FSIZE, &r);
}

// Collects the failed checks of a child's body.
class ChildChecks {
 public:
  void Check(bool holds, const std::string& what) {
    if (!holds) failures_ += what + "; ";
  }
  const std::string& Failures() const { return failures_; }

 private:
  std::string failures_;
};

}  // namespace tarvex::testing
