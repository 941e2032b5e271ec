#pragma once
#include <string>

namespace tarvex {

// The program name the version library is asked about.
inline constexpr const char* kVersionProgramName = "Tubrix.exe";

// The program version as the version library (GetPipeVersionInfoEx of
// libquandel.so) tells it; the library is loaded for the question and
// unloaded after. Empty when the library or its function is missing or it
// answers with a failure.
std::string AskProgramVersion();

}  // namespace tarvex
