// No pipe library is read yet: every material and spectrum is absent.
#include "library/library_access.h"

namespace tarvex {

double LibraryMaterialDensity(std::string_view) { return 0.0; }

bool FindLibrarySpectrum(int, LibrarySpectrum&) { return false; }

}  // namespace tarvex
