#include "config/settings_table.h"

#include <utility>

#include "config/line_pieces.h"
#include "text/ascii.h"

namespace tarvex {
namespace {

constexpr std::size_t kSettingsLineWidth = 299;

}  // namespace

void SettingsTable::ReadSettingsText(std::istream& in) {
  ReadLinePieces(in, kSettingsLineWidth, [&](std::string_view line) {
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return;
    Add(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
  });
}

const char* SettingsTable::Add(std::string name, std::string value) {
  entries_.push_front({std::move(name), std::move(value)});
  return entries_.front().value.c_str();
}

const char* SettingsTable::Find(std::string_view name) const {
  for (const Setting& entry : entries_)
    if (EqualIgnoringAsciiCase(entry.name, name)) return entry.value.c_str();
  return nullptr;
}

}  // namespace tarvex
