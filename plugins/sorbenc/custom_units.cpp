// Stand-in for the product's configuration library, part one: the custom
// unit system of a model, read from the text file "<model>.units" beside the
// model (doc/custom-units.md gives the format).
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "sibling_libraries.h"

namespace {

struct ParsedEntry {
  std::string label;
  float factor = 0;
  bool seen = false;
};
using ParsedUnits = std::array<ParsedEntry, TARVEX_UNIT_ENTRIES>;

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

// The whole file, or nothing when it is missing, any line is malformed or an
// entry is missing: a model gets all 25 custom units or none.
std::optional<ParsedUnits> ReadUnitsFile(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return std::nullopt;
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
  for (const ParsedEntry& entry : units)
    if (!entry.seen) return std::nullopt;
  return units;
}

}  // namespace

extern "C" int32_t OrbistoCustomUnits(struct UNITS* units, const char* modelPathWithoutExtension) {
  if (units == nullptr || modelPathWithoutExtension == nullptr) return 0;
  std::optional<ParsedUnits> parsed = ReadUnitsFile(std::string(modelPathWithoutExtension) + ".units");
  if (!parsed) return 0;
  for (int i = 0; i < TARVEX_UNIT_ENTRIES; ++i) {
    UnitEntry& entry = units->entries[i];
    const ParsedEntry& from = (*parsed)[i];
    entry.factor = from.factor;
    if (entry.label == nullptr) continue;
    std::memset(entry.label, 0, TARVEX_UNIT_LABEL_SIZE);
    std::memcpy(entry.label, from.label.data(), from.label.size());
  }
  return 1;
}
