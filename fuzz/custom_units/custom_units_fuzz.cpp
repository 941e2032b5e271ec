// The custom units file "<model>.units" is written by people: any text must
// read without fault. A text that reads gives all 25 entries within their
// bounds, and written out again as the format's lines it reads back to the
// same units.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "sorbenc/units_text.h"

namespace {

std::string UnitsText(const sorbenc::ParsedUnits& units) {
  std::string text;
  for (int i = 0; i < TARVEX_UNIT_ENTRIES; ++i) {
    char factor[32];
    const auto end = std::to_chars(factor, factor + sizeof factor, units[i].factor).ptr;
    text += std::to_string(i) + " \"" + units[i].label + "\"\t" + std::string(factor, end) + "\n";
  }
  return text;
}

void CheckBounds(const sorbenc::ParsedUnits& units) {
  for (const sorbenc::ParsedUnitEntry& entry : units)
    if (!entry.seen || entry.label.size() >= TARVEX_UNIT_LABEL_SIZE || !std::isfinite(entry.factor) ||
        entry.factor <= 0)
      std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const std::optional<sorbenc::ParsedUnits> units = sorbenc::ParseUnitsText(in);
  if (!units) return 0;
  CheckBounds(*units);
  std::istringstream again(UnitsText(*units));
  const std::optional<sorbenc::ParsedUnits> reread = sorbenc::ParseUnitsText(again);
  if (!reread) std::abort();
  for (int i = 0; i < TARVEX_UNIT_ENTRIES; ++i)
    if ((*reread)[i].label != (*units)[i].label || (*reread)[i].factor != (*units)[i].factor) std::abort();
  return 0;
}
