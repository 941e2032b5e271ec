#pragma once
// The options of the configuration file: each token ("-ansi8", "/l_page60")
// sets a process-wide option value, a default of new models, or both.
#include <string_view>

#include "store/model_state.h"

namespace tarvex {

// Applies one option token: a '-' or '/', a keyword, and directly after a
// prefix keyword its value. Unknown keywords, tokens without the dash and
// options with a malformed value change nothing.
void ApplyCnfOption(std::string_view token, ModelState& state);

}  // namespace tarvex
