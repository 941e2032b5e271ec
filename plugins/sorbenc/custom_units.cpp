// Stand-in for the product's configuration library, part one: the custom
// unit system of a model, read from the text file "<model>.units" beside the
// model (doc/custom-units.md gives the format).
#include <cstring>
#include <sstream>
#include <optional>
#include <string>

#include "platform/bounded_read.h"
#include "sibling_libraries.h"
#include "units_text.h"

extern "C" int32_t OrbistoCustomUnits(struct UNITS* units, const char* modelPathWithoutExtension) {
  if (units == nullptr || modelPathWithoutExtension == nullptr) return 0;
  // Only a regular file, never waited on, of a size a units file can be.
  std::string text;
  tarvex::ReadProblem problem;
  if (!tarvex::ReadBoundedFile(std::string(modelPathWithoutExtension) + ".units", sorbenc::kMaxTextFileSize, text,
                               problem))
    return 0;
  std::istringstream in(text);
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
