#pragma once
// The values that follow an option's keyword inside its token ("-l_page60",
// "-ambient20.5"). A value that does not read completely makes the option
// be ignored. Conversions do not depend on the process locale.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvex {

// Optional spaces, an optional sign, digits; nothing else.
std::optional<int32_t> ParseOptionInteger(std::string_view text);

// An optional sign, digits with an optional decimal part, an optional
// exponent ("e" or "E", an optional sign, digits); nothing else. At least one
// digit is needed, and the value must be finite as a float.
std::optional<float> ParseOptionFloat(std::string_view text);

}  // namespace tarvex
