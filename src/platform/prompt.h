#pragma once
#include <string>

namespace tarvex {

// The caption of every question the library asks.
inline constexpr const char* kPromptCaption = "Tubrix";

// Asks the host's prompt handler; No (false) when the host installed none.
bool AskYesNo(const std::string& caption, const std::string& message);

}  // namespace tarvex
