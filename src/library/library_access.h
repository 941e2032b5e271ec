#pragma once
// What the save reads from the pipe library: a material's density for the
// reducer weight and a named spectrum for the response cases. Each call opens
// the library the facade names and closes it again, as every library query
// does; with no library, or no such entry, the answer is "none".
#include <string_view>
#include <utility>
#include <vector>

namespace tarvex {

// Whether a material's type (as its record keeps it, 3 characters) names a
// material of the pipe library: not when it is blank or starts with "NST"
// (a material not from the library, "NSTD"), whose density is its own.
bool IsLibraryMaterialType(std::string_view storedType);

// The density value of the library's material entry named `material`
// (record kind 2), read as an inch fraction; 0 when the library has no such
// entry.
double LibraryMaterialDensity(std::string_view material);

// One named spectrum table of the library (type 6): its "type" number and
// its ("h", "p") rows as stored, unscaled.
struct LibrarySpectrum {
  int kind = 0;
  std::vector<std::pair<double, double>> rows;
};

// The named spectrum entry at 0-based `position` in listing order (as
// LibGetStringValue(6, null, position) lists it); false when there is none.
bool FindLibrarySpectrum(int position, LibrarySpectrum& spectrum);

}  // namespace tarvex
