#pragma once
// One value of the model database and its readings as text, integer and
// double. A value keeps the type it was written with; a text that holds a
// number reads as that number. Conversions never depend on the process locale.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace tarvex {

using ModelValue = std::variant<std::string, int64_t, double>;

// Integers as decimal digits, doubles in their shortest round-trip form.
std::string ValueAsText(const ModelValue& value);
// A whole number within the 32-bit range; anything else has no integer reading.
std::optional<int32_t> ValueAsInteger(const ModelValue& value);
std::optional<double> ValueAsDouble(const ModelValue& value);

}  // namespace tarvex
