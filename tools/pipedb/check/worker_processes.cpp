#include "check/worker_processes.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "common/failures.h"

namespace pipedb {
namespace {

struct Worker {
  pid_t pid = -1;
  int fd = -1;
  size_t index = 0;
  std::string text;
};

void WriteAll(int fd, const std::string& text) {
  size_t at = 0;
  while (at < text.size()) {
    const ssize_t written = write(fd, text.data() + at, text.size() - at);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) _exit(1);
    at += static_cast<size_t>(written);
  }
}

Worker Start(size_t index, const std::function<std::string(size_t)>& work) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw CommandFailure(std::string("cannot start a worker: ") + std::strerror(errno));
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    close(ends[0]);
    close(ends[1]);
    throw CommandFailure(std::string("cannot start a worker: ") + std::strerror(errno));
  }
  if (pid == 0) {
    close(ends[0]);
    std::string text;
    try {
      text = work(index);
    } catch (...) {
      _exit(1);
    }
    WriteAll(ends[1], text);
    _exit(0);
  }
  close(ends[1]);
  return {pid, ends[0], index, {}};
}

WorkerAnswer Finish(Worker& worker) {
  close(worker.fd);
  int status = 0;
  while (waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
  }
  WorkerAnswer answer;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    answer.answered = true;
    answer.text = std::move(worker.text);
  } else if (WIFSIGNALED(status)) {
    answer.failure = std::string("the worker stopped on signal ") + std::to_string(WTERMSIG(status)) + " (" +
                     strsignal(WTERMSIG(status)) + ")";
  } else {
    answer.failure = "the worker failed with exit status " + std::to_string(WEXITSTATUS(status));
  }
  return answer;
}

}  // namespace

void RunInWorkerProcesses(size_t count, int jobs, const std::function<std::string(size_t)>& work,
                          const std::function<void(size_t, const WorkerAnswer&)>& done,
                          const std::function<void(size_t)>& progress) {
  std::vector<std::optional<WorkerAnswer>> answers(count);
  std::vector<Worker> running;
  size_t started = 0, finished = 0, delivered = 0;
  while (finished < count) {
    while (running.size() < static_cast<size_t>(jobs) && started < count) running.push_back(Start(started++, work));
    std::vector<pollfd> polled;
    for (const Worker& worker : running) polled.push_back({worker.fd, POLLIN, 0});
    if (poll(polled.data(), polled.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw CommandFailure(std::string("cannot wait for the workers: ") + std::strerror(errno));
    }
    for (size_t k = polled.size(); k-- > 0;) {
      if (polled[k].revents == 0) continue;
      Worker& worker = running[k];
      char buffer[65536];
      const ssize_t got = read(worker.fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got > 0) {
        worker.text.append(buffer, static_cast<size_t>(got));
        continue;
      }
      answers[worker.index] = Finish(worker);
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(k));
      progress(++finished);
    }
    for (; delivered < count && answers[delivered]; ++delivered) done(delivered, *answers[delivered]);
  }
}

}  // namespace pipedb
