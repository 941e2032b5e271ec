#pragma once
// The one place where the platform layer asks for a named setting (which
// library file to load in place of a sibling library, and the like).
#include <optional>
#include <string>

namespace tarvex {

// The value of the setting name; nothing when it is not set. Asks the
// settings lookup: the "TARVEX_CFG" settings file, then the environment.
std::optional<std::string> LookupSetting(const std::string& name);

}  // namespace tarvex
