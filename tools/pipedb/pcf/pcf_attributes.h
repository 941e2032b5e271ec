#pragma once
// Which attributes of a PCF the importer takes, and a warning for each that
// it does not: the components' attributes and points that their kind does
// not use, end preparations, and header lines other than the units.
#include <string_view>

#include "pcf/pcf_file.h"
#include "pcf/pcf_kinds.h"
#include "pcf/pcf_warnings.h"

namespace pipedb::pcf {

inline constexpr std::string_view kItemCode = "ITEM-CODE";
inline constexpr std::string_view kSkey = "SKEY";
inline constexpr std::string_view kWeight = "WEIGHT";
inline constexpr std::string_view kAngle = "ANGLE";
inline constexpr std::string_view kBendRadius = "BEND-RADIUS";
inline constexpr std::string_view kSupportName = "<SUPPORT_NAME>";
inline constexpr std::string_view kDescription = "DESCRIPTION";

// Whether the component is made into pieces, closures or supports (not
// skipped as a kind the model has no place for).
bool IsTaken(const Component& component);

// The component's attribute line with this keyword, or null.
const Line* AttributeOf(const Component& component, std::string_view keyword);

// Warns of everything in the file that the importer does not take, but for
// the pipeline's attributes (see pcf_project.h) and the materials (see
// pcf_import.cpp).
void WarnOfWhatIsNotTaken(const PcfFile& file, Warnings& warnings);

}  // namespace pipedb::pcf
