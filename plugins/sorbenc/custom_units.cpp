// Stand-in for the product's configuration library, part one: the custom
// unit system of a model, read from the text file "<model>.units" beside the
// model (doc/custom-units.md gives the format).
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "sibling_libraries.h"
#include "units_text.h"

extern "C" int32_t OrbistoCustomUnits(struct UNITS* units, const char* modelPathWithoutExtension) {
  if (units == nullptr || modelPathWithoutExtension == nullptr) return 0;
  std::ifstream in(std::string(modelPathWithoutExtension) + ".units", std::ios::binary);
  if (!in) return 0;
  std::optional<sorbenc::ParsedUnits> parsed = sorbenc::ParseUnitsText(in);
  if (!parsed) return 0;
  for (int i = 0; i < TARVEX_UNIT_ENTRIES; ++i) {
    UnitEntry& entry = units->entries[i];
    const sorbenc::ParsedUnitEntry& from = (*parsed)[i];
    entry.factor = from.factor;
    if (entry.label == nullptr) continue;
    std::memset(entry.label, 0, TARVEX_UNIT_LABEL_SIZE);
    std::memcpy(entry.label, from.label.data(), from.label.size());
  }
  return 1;
}
