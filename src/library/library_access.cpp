// The save's reads of the pipe library, through the same queries as the
// facade's, on the library file the facade was last given.
#include "library/library_access.h"

#include <string>

#include "library/library_call.h"
#include "library/library_layout.h"
#include "library/library_queries.h"
#include "store/model_state.h"
#include "text/length_parsers.h"
#include "text/number_parsers.h"

namespace tarvex {
namespace {

constexpr int kLibrarySpectra = 6;  // library type of the spectrum tables
constexpr int kTextSize = 80;       // larger than any field the reads copy

double ReadNumber(const char* text) {
  int32_t error = 0;
  double value = ParseReal(text, error);
  return error ? 0.0 : value;
}

// LibGetStringValue of a named spectrum with the sub-key `key`.
std::string SpectrumField(const PipeLibrary& library, const char* name, const char* key, int32_t row) {
  char buffer[kTextSize] = {};
  std::string(key).copy(buffer, kTextSize - 1);
  int32_t length = 0;
  LibraryStringValue(library, kLibrarySpectra, name, row, buffer, &length, DirectSubValues(library));
  return buffer == std::string_view(key) ? std::string() : std::string(buffer);
}

}  // namespace

bool IsLibraryMaterialType(std::string_view storedType) {
  while (!storedType.empty() && storedType.back() == ' ') storedType.remove_suffix(1);
  return !storedType.empty() && storedType.substr(0, 3) != "NST";
}

double LibraryMaterialDensity(std::string_view material) {
  LibraryCall call(State().library.fileName.c_str());
  std::string name(material);
  char density[kTextSize] = {};
  int32_t length = kTextSize;
  LibraryStringSubValue(call.Library(), 3, name.c_str(), "Density", 0, density, &length);
  int32_t error = 0;
  float value = ParseInchFraction(density, error);
  return error ? 0.0 : value;
}

bool FindLibrarySpectrum(int position, LibrarySpectrum& spectrum) {
  LibraryCall call(State().library.fileName.c_str());
  const PipeLibrary& library = call.Library();
  char name[kTextSize] = {};
  int32_t length = 0;
  LibraryStringValue(library, kLibrarySpectra, nullptr, position, name, &length, DirectSubValues(library));
  if (name[0] == '\0') return false;
  spectrum = LibrarySpectrum{};
  spectrum.kind = static_cast<int>(ReadNumber(SpectrumField(library, name, "type", 0).c_str()));
  int32_t rows = LibraryTypeCount(library, kLibrarySpectra, name, DirectSubValues(library));
  for (int32_t row = 0; row < rows; ++row) {
    double h = ReadNumber(SpectrumField(library, name, "h", row).c_str());
    double p = ReadNumber(SpectrumField(library, name, "p", row).c_str());
    spectrum.rows.emplace_back(h, p);
  }
  return true;
}

}  // namespace tarvex
