#include "config/settings_lookup.h"

#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "config/settings_table.h"
#include "config/text_file.h"
#include "platform/environment.h"

namespace tarvex {
namespace {

constexpr const char* kSettingsFileVariable = "TARVEX_CFG";

struct SettingsCache {
  bool fileRead = false;
  SettingsTable table;
};

SettingsCache& Cache() {
  static SettingsCache cache;
  return cache;
}

void ReadSettingsFile(SettingsTable& table) {
  std::optional<std::string> path = GetEnvironmentVariable(kSettingsFileVariable);
  if (!path) return;
  const std::optional<std::string> text = ReadTextFile(*path, "the settings file");
  if (!text) return;
  table.Add(kSettingsFileVariable, *path);
  std::istringstream in(*text);
  table.ReadSettingsText(in);
}

}  // namespace

const char* GetConfigValue(const char* name) {
  if (name == nullptr) return nullptr;
  SettingsCache& cache = Cache();
  if (!cache.fileRead) {
    cache.fileRead = true;
    ReadSettingsFile(cache.table);
  }
  if (const char* value = cache.table.Find(name)) return value;
  std::optional<std::string> fromEnvironment = GetEnvironmentVariable(name);
  if (!fromEnvironment) return nullptr;
  return cache.table.Add(name, std::move(*fromEnvironment));
}

void ResetConfigValues() { Cache() = SettingsCache{}; }

}  // namespace tarvex
