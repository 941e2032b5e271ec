#include "units/custom_units.h"

#include <utility>

#include "platform/dynamic_library.h"
#include "sibling_libraries.h"
#include "tarvexpipedb/pipe_units.h"

namespace tarvex {

bool LoadCustomUnits(const std::string& modelPathWithoutExtension) {
  DynamicLibrary library = OpenSiblingLibrary(kConfigLibraryName, kConfigLibrarySetting);
  auto fill = library.FindFunction<OrbistoCustomUnitsFn>("OrbistoCustomUnits");
  if (fill == nullptr) return false;
  UNITS* custom = CPipeGlobalUnits::GetSingleton().GetGlobalUnits(TarvexPipeDb::Custom);
  bool filled = fill(custom, modelPathWithoutExtension.c_str()) != 0;
  KeepLoaded(kConfigLibraryName, std::move(library));
  return filled;
}

}  // namespace tarvex
