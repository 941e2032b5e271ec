#pragma once
// A library entry's values in a unit system: the library holds pipe sizes
// (outside diameters and walls) in inches and densities in lb/cu.inch;
// `pipe lib show --units` gives them in the section and density units of
// any system. The other kinds hold values of no unit the library tells.
#include <nlohmann/json.hpp>

namespace pipedb {

// Converts the values of `data` (EntryData) into `system` (1 to 3) and adds
// {"units": {"system", "name", "section", "density"}}; CommandFailure for a
// kind of no known units.
void ConvertEntryUnits(nlohmann::ordered_json& data, int system);

}  // namespace pipedb
