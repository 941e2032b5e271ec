#pragma once
#include <string>

namespace tarvex {

// Asks the configuration library ("OrbistoCustomUnits" of libsorbenc.so) to
// fill the custom system (4) for the model at the path, which has no
// extension. The library stays loaded. False, with system 4 as it was, when
// the library or its function is missing or it filled nothing.
bool LoadCustomUnits(const std::string& modelPathWithoutExtension);

}  // namespace tarvex
