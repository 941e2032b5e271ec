#include "lib/library_units.h"

#include <charconv>
#include <string>

#include "common/failures.h"
#include "common/model_units.h"
#include "text/number_parsers.h"

namespace pipedb {
namespace {

// Significant digits of a value shown in another system: those of a
// 32-bit float.
constexpr int kShownDigits = 7;

// A value field's text in the new unit; a blank or unreadable one as it is.
void Convert(nlohmann::ordered_json& field, double factor) {
  if (!field.is_string()) return;
  const std::string text = field.get<std::string>();
  int32_t error = 0;
  const double value = tarvex::ParseReal(text.c_str(), error);
  if (error || text.find_first_not_of(' ') == std::string::npos) return;
  char shown[32];
  auto written = std::to_chars(shown, shown + sizeof shown, value * factor, std::chars_format::general, kShownDigits);
  field = std::string(shown, written.ptr);
}

}  // namespace

void ConvertEntryUnits(nlohmann::ordered_json& data, int system) {
  const ModelUnits units(system);
  const std::string type = data.value("type", std::string());
  if (type == "pipeSize") {
    const double section = units.Factor(unit_entry::kSection);
    Convert(data["description"], section);
    for (auto& schedule : data["schedules"]) Convert(schedule["value"], section);
  } else if (type == "material") {
    Convert(data["density"], units.Factor(unit_entry::kDensity));
  } else {
    throw CommandFailure("--units: the values of a " + type +
                         " entry are of no unit the library tells; show it without --units");
  }
  data["units"] = {{"system", system},
                   {"name", UnitSystemName(system)},
                   {"section", units.Label(unit_entry::kSection)},
                   {"density", units.Label(unit_entry::kDensity)}};
}

}  // namespace pipedb
