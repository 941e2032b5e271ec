#pragma once
// How the tool's work says that it failed: the exit status and whether a
// message is still to be shown (main.cpp turns each into its exit status).
#include <stdexcept>

namespace pipedb {

// The work of a command failed (exit status 1); the message goes to
// standard error.
class CommandFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The command line asks for something that cannot be (exit status 2).
class UsageFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The work was done and its result, which the output shows already, is a
// failure (exit status 1, nothing more said): a check that found problems.
class FailureShown : public std::exception {};

}  // namespace pipedb
