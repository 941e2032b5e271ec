#pragma once
// The one place where the platform layer asks for a named setting (which
// library file to load in place of a sibling library, and the like).
#include <optional>
#include <string>

namespace tarvex {

// The value of the setting name; nothing when it is not set. Reads the
// environment; the configuration's settings lookup takes its place later.
std::optional<std::string> LookupSetting(const std::string& name);

}  // namespace tarvex
