#include "platform/setting_lookup.h"

#include "platform/environment.h"

namespace tarvex {

std::optional<std::string> LookupSetting(const std::string& name) { return GetEnvironmentVariable(name); }

}  // namespace tarvex
