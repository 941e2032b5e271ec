#include "config/settings_lookup.h"

#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "config/settings_table.h"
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
  std::ifstream in(*path, std::ios::binary);
  if (!in) return;
  table.Add(kSettingsFileVariable, *path);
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
