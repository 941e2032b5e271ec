#pragma once
// A prompt handler for tests: answers from a list (No once it runs out) and
// records what it was asked. Installed for its lifetime; the one it
// replaced comes back afterwards only as "none".
#include <string>
#include <vector>

#include "tarvexpipedb/prompt.h"

namespace tarvex::test {

class PromptAnswers {
 public:
  explicit PromptAnswers(std::vector<bool> answers) : answers_(std::move(answers)) {
    TarvexSetPromptHandler(&PromptAnswers::Answer, this);
  }
  ~PromptAnswers() { TarvexSetPromptHandler(nullptr, nullptr); }
  PromptAnswers(const PromptAnswers&) = delete;
  PromptAnswers& operator=(const PromptAnswers&) = delete;

  int Count() const { return count_; }
  const std::string& Caption() const { return caption_; }
  const std::string& Message() const { return message_; }

 private:
  static bool Answer(const char* caption, const char* message, void* context) {
    auto* self = static_cast<PromptAnswers*>(context);
    self->caption_ = caption;
    self->message_ = message;
    size_t asked = static_cast<size_t>(self->count_++);
    return asked < self->answers_.size() && self->answers_[asked];
  }

  std::vector<bool> answers_;
  int count_ = 0;
  std::string caption_;
  std::string message_;
};

}  // namespace tarvex::test
