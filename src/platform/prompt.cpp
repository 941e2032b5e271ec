#include "platform/prompt.h"

#include "tarvexpipedb/prompt.h"

namespace tarvex {

namespace {

struct PromptHandler {
  TarvexPromptHandler handler = nullptr;
  void* context = nullptr;
};

PromptHandler& InstalledHandler() {
  static PromptHandler installed;
  return installed;
}

}  // namespace

bool AskYesNo(const std::string& caption, const std::string& message) {
  const PromptHandler& installed = InstalledHandler();
  if (installed.handler == nullptr) return false;
  return installed.handler(caption.c_str(), message.c_str(), installed.context);
}

}  // namespace tarvex

void TarvexSetPromptHandler(TarvexPromptHandler handler, void* context) {
  tarvex::InstalledHandler() = {handler, context};
}
