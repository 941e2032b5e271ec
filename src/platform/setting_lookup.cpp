#include "platform/setting_lookup.h"

#include "config/settings_lookup.h"

namespace tarvex {

std::optional<std::string> LookupSetting(const std::string& name) {
  const char* value = GetConfigValue(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace tarvex
