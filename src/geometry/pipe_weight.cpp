// The density the save weighs pipe with.
#include "geometry/pipe_weight.h"

#include <string>

#include "library/library_access.h"
#include "records/piping_fields.h"
#include "text/length_parsers.h"
#include "units/unit_tables.h"

namespace tarvex {

double MaterialDensity(std::string_view type, const char* densityText) {
  std::string name = WithoutTrailingSpaces(std::string(type));
  if (!IsLibraryMaterialType(name)) {
    int32_t error = 0;
    double density = ParseInchFraction(densityText, error);
    return error ? 0 : density / CurrentUnitFactor(TarvexPipeDb::UnitDensity, true);
  }
  return LibraryMaterialDensity(name);
}

}  // namespace tarvex
