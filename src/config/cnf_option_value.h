#pragma once
// The values that follow an option's keyword inside its token ("-l_page60",
// "-ambient20.5"), read with the library's number readers. A value without
// a digit, or one that does not read completely, makes the option be
// ignored.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvex {

// An optional sign and digits (spaces allowed before); beyond 32 bits the
// value saturates.
std::optional<int32_t> ParseOptionInteger(std::string_view text);

// An optional sign, digits with an optional decimal part and an optional
// exponent ("e" or "E" with an optional sign). The value must be finite as
// a float.
std::optional<float> ParseOptionFloat(std::string_view text);

}  // namespace tarvex
