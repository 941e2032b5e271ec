#include "units_text.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace sorbenc {
namespace {

constexpr std::size_t kMaxLabelLength = TARVEX_UNIT_LABEL_SIZE - 1;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

void SkipBlanks(std::string_view& text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
}

// "<entry> \"<label>\" <factor>": false when the line is anything else.
bool ParseEntryLine(std::string_view line, ParsedUnits& units) {
  int entry = -1;
  auto [afterEntry, entryError] = std::from_chars(line.data(), line.data() + line.size(), entry);
  if (entryError != std::errc() || entry < 0 || entry >= TARVEX_UNIT_ENTRIES || units[entry].seen) return false;
  line.remove_prefix(afterEntry - line.data());
  if (line.empty() || !IsBlank(line.front())) return false;
  SkipBlanks(line);

  if (line.empty() || line.front() != '"') return false;
  line.remove_prefix(1);
  std::size_t closing = line.find('"');
  if (closing == std::string_view::npos || closing > kMaxLabelLength) return false;
  std::string label(line.substr(0, closing));
  line.remove_prefix(closing + 1);
  if (line.empty() || !IsBlank(line.front())) return false;
  SkipBlanks(line);

  float factor = 0;
  auto [afterFactor, factorError] = std::from_chars(line.data(), line.data() + line.size(), factor);
  if (factorError != std::errc() || !std::isfinite(factor) || factor <= 0) return false;
  line.remove_prefix(afterFactor - line.data());
  SkipBlanks(line);
  if (!line.empty()) return false;

  units[entry] = {std::move(label), factor, true};
  return true;
}

}  // namespace

std::optional<ParsedUnits> ParseUnitsText(std::istream& in) {
  ParsedUnits units;
  std::string raw;
  while (std::getline(in, raw)) {
    std::string_view line(raw);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    SkipBlanks(line);
    if (line.empty() || line.front() == '#') continue;
    if (!ParseEntryLine(line, units)) return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  for (const ParsedUnitEntry& entry : units)
    if (!entry.seen) return std::nullopt;
  return units;
}

}  // namespace sorbenc
