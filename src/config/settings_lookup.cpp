#include "config/settings_lookup.h"

#include <fstream>
#include <list>
#include <optional>
#include <string>
#include <utility>

#include "config/line_pieces.h"
#include "platform/environment.h"
#include "text/ascii.h"

namespace tarvex {
namespace {

constexpr const char* kSettingsFileVariable = "TARVEX_CFG";
constexpr std::size_t kSettingsLineWidth = 299;

struct Setting {
  std::string name;
  std::string value;
};

// Newest first, so the first match is the value read last. A list keeps the
// texts handed out in place while entries are added in front of them.
struct SettingsCache {
  bool fileRead = false;
  std::list<Setting> entries;
};

SettingsCache& Cache() {
  static SettingsCache cache;
  return cache;
}

void ReadSettingsFile(SettingsCache& cache) {
  std::optional<std::string> path = GetEnvironmentVariable(kSettingsFileVariable);
  if (!path) return;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return;
  cache.entries.push_front({kSettingsFileVariable, *path});
  ReadLinePieces(in, kSettingsLineWidth, [&](std::string_view line) {
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return;
    cache.entries.push_front({std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))});
  });
}

}  // namespace

const char* GetConfigValue(const char* name) {
  if (name == nullptr) return nullptr;
  SettingsCache& cache = Cache();
  if (!cache.fileRead) {
    cache.fileRead = true;
    ReadSettingsFile(cache);
  }
  for (const Setting& entry : cache.entries)
    if (EqualIgnoringAsciiCase(entry.name, name)) return entry.value.c_str();
  std::optional<std::string> fromEnvironment = GetEnvironmentVariable(name);
  if (!fromEnvironment) return nullptr;
  cache.entries.push_front({name, *fromEnvironment});
  return cache.entries.front().value.c_str();
}

void ResetConfigValues() { Cache() = SettingsCache{}; }

}  // namespace tarvex
