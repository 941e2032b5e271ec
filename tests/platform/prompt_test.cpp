#include "platform/prompt.h"

#include <gtest/gtest.h>

#include "tarvexpipedb/prompt.h"

namespace tarvex {
namespace {

struct Asked {
  bool answer = false;
  int calls = 0;
  std::string caption;
  std::string message;
};

bool RecordingHandler(const char* caption, const char* message, void* context) {
  auto* asked = static_cast<Asked*>(context);
  ++asked->calls;
  asked->caption = caption;
  asked->message = message;
  return asked->answer;
}

class Prompt : public ::testing::Test {
 protected:
  void TearDown() override { TarvexSetPromptHandler(nullptr, nullptr); }
};

TEST_F(Prompt, WithoutAHandlerTheAnswerIsNo) {
  TarvexSetPromptHandler(nullptr, nullptr);
  EXPECT_FALSE(AskYesNo(kPromptCaption, "Open anyway?"));
}

TEST_F(Prompt, TheHostsHandlerAnswersWithItsContext) {
  for (bool answer : {true, false}) {
    Asked asked;
    asked.answer = answer;
    TarvexSetPromptHandler(&RecordingHandler, &asked);
    EXPECT_EQ(AskYesNo(kPromptCaption, "Open anyway?"), answer);
    EXPECT_EQ(asked.calls, 1);
    EXPECT_EQ(asked.caption, "Tubrix");
    EXPECT_EQ(asked.message, "Open anyway?");
  }
}

TEST_F(Prompt, RemovingTheHandlerAnswersNoAgain) {
  Asked asked;
  asked.answer = true;
  TarvexSetPromptHandler(&RecordingHandler, &asked);
  TarvexSetPromptHandler(nullptr, nullptr);
  EXPECT_FALSE(AskYesNo(kPromptCaption, "Open anyway?"));
  EXPECT_EQ(asked.calls, 0);
}

}  // namespace
}  // namespace tarvex
