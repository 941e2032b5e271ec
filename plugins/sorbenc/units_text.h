#pragma once
// The text of a custom units file (doc/custom-units.md): one line
// "<entry> \"<label>\" <factor>" for each of the 25 entries of a unit table.
#include <array>
#include <istream>
#include <optional>
#include <string>

#include "sibling_libraries.h"

namespace sorbenc {

// The largest text file this library reads (a units file, the
// configuration file): more than any holds.
inline constexpr size_t kMaxTextFileSize = 1 << 20;

struct ParsedUnitEntry {
  std::string label;  // at most TARVEX_UNIT_LABEL_SIZE - 1 bytes
  float factor = 0;   // finite and above 0
  bool seen = false;
};
using ParsedUnits = std::array<ParsedUnitEntry, TARVEX_UNIT_ENTRIES>;

// The whole text, or nothing when it cannot be read, any line is malformed
// or an entry is missing: a model gets all 25 custom units or none.
std::optional<ParsedUnits> ParseUnitsText(std::istream& in);

}  // namespace sorbenc
