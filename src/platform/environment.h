#pragma once
#include <optional>
#include <string>

namespace tarvex {

// The value of an environment variable; nothing when it is not set.
std::optional<std::string> GetEnvironmentVariable(const std::string& name);

}  // namespace tarvex
