#pragma once
// The material that a MATERIALS description of a PCF names, as one of the
// pipe library's materials. The description is searched for designations
// that name one material family and nothing else: carbon-steel pipe,
// forging and fitting specifications (ASTM A53, A106, A105, API 5L; the
// grades WPB of ASTM A234 and WCB of ASTM A216), the austenitic grades 304
// and 316 (TP304, F304, WP316L, ...), aluminium alloy 6061 and copper
// C12200, and the words CS, carbon steel, aluminium and copper. doc/pcf.md
// lists them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pipedb::pcf {

struct MaterialFound {
  std::string material;     // the library material's name: "CS", "304", ...
  std::string designation;  // what the description says: "A106"
};

// Each material the description names, by its first designation, in the
// order they stand in it.
std::vector<MaterialFound> MaterialsInDescription(std::string_view description);

}  // namespace pipedb::pcf
