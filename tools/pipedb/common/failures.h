#pragma once
// How the tool's work says that it failed: the exit status and whether a
// message is still to be shown (main.cpp turns each into its exit status).
#include <stdexcept>
#include <string>

namespace pipedb {

// The work of a command failed (exit status 1); the message goes to
// standard error.
class CommandFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failure for which the system gave the reason: `error` is its errno.
class SystemFailure : public CommandFailure {
 public:
  SystemFailure(const std::string& message, int error) : CommandFailure(message), error_(error) {}
  int Error() const { return error_; }

 private:
  int error_;
};

// Work refused for a reason that a flag of the user's overrules (a model
// that cannot be read completely and --open-anyway, an existing model and
// --force): the reason, and the hint that names the flag.
class Refusal : public CommandFailure {
 public:
  Refusal(const std::string& reason, const std::string& hint)
      : CommandFailure(reason + "; " + hint), reason_(reason) {}
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

// The command line asks for something that cannot be (exit status 2).
class UsageFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The work failed in a command whose exit status 1 is a result (diff: the
// models differ): exit status 2, the message on standard error.
class TroubleFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The work was done and its result, which the output shows already, is a
// failure (exit status 1, nothing more said): a check that found problems.
class FailureShown : public std::exception {};

}  // namespace pipedb
