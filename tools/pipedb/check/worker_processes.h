#pragma once
// Work spread over worker processes: the library holds one model per
// process, so each model is handled in a process of its own, several at a
// time. A worker answers with a text through a pipe; a worker that dies
// without answering is reported as such, and the others go on.
#include <cstddef>
#include <functional>
#include <string>

namespace pipedb {

struct WorkerAnswer {
  bool answered = false;
  std::string text;     // the worker's answer
  std::string failure;  // why there is none
};

// Runs work(i) for i = 0 .. count-1, each in a forked process, at most
// `jobs` at a time. done(i, answer) is called in the calling process in the
// order of i, as soon as the answers before it are in; progress(finished)
// after each worker ends.
void RunInWorkerProcesses(size_t count, int jobs, const std::function<std::string(size_t)>& work,
                          const std::function<void(size_t, const WorkerAnswer&)>& done,
                          const std::function<void(size_t)>& progress);

}  // namespace pipedb
