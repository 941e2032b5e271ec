#pragma once
// One value of the model database and its readings as text, integer and
// double. A value keeps the type it was written with; a text that holds a
// number reads as that number. Conversions never depend on the process locale.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace tarvex {

using ModelValue = std::variant<std::string, int64_t, double>;

// Keys hash as texts of any kind, so that a look-up by a C string (every
// read through the value functions) makes no std::string of it.
struct ModelKeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
// The values of a model database by key.
using ModelValues = std::unordered_map<std::string, ModelValue, ModelKeyHash, std::equal_to<>>;

// Integers as decimal digits, doubles in their shortest round-trip form.
std::string ValueAsText(const ModelValue& value);
// A whole number within the 32-bit range; anything else has no integer reading.
std::optional<int32_t> ValueAsInteger(const ModelValue& value);
std::optional<double> ValueAsDouble(const ModelValue& value);

}  // namespace tarvex
