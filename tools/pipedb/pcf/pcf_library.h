#pragma once
// What PCF import and export take from the pipe library: its pipe sizes,
// found by the bore a PCF gives (the NPS in inches, the DN in millimetres)
// or by a section's outside diameter, the sections of a size by schedule,
// and the library's materials.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "library/pipe_library.h"
#include "pcf/pcf_file.h"

namespace pipedb::pcf {

struct PipeSize {
  std::string name;               // the entry's name: the NPS ("1-1/4", "6")
  double nps = 0;                 // the NPS as a number of inches
  std::optional<double> dn;       // from the nominal-size text "DN 150"
  std::optional<double> outsideDiameter;  // inches, from the description
};

// A section in inches.
struct Section {
  double outsideDiameter = 0;
  double wall = 0;
};

struct LibraryMaterial {
  std::string name;
  std::string description;
  double density = 0;  // lb/cu.inch
  double poisson = 0;
};

class PcfLibrary {
 public:
  explicit PcfLibrary(std::shared_ptr<const tarvex::PipeLibrary> library);

  // The size whose NPS (a bore in inches) or DN (a bore in millimetres) the
  // bore is; null when the library has none.
  const PipeSize* SizeOfBore(double bore, LengthUnit unit) const;
  // The size of this outside diameter (inches, within 0.001); null for none.
  const PipeSize* SizeOfOutsideDiameter(double inches) const;
  // The section of a size in a schedule or weight class, or a text that
  // says what the library has for that size instead.
  std::variant<Section, std::string> SectionOf(const PipeSize& size, const std::string& schedule) const;

  const std::vector<LibraryMaterial>& Materials() const { return materials_; }
  const LibraryMaterial* MaterialNamed(std::string_view name) const;
  // "CS, 304, 316, AL and CU".
  std::string MaterialNames() const;

 private:
  std::shared_ptr<const tarvex::PipeLibrary> library_;
  std::vector<PipeSize> sizes_;
  std::vector<LibraryMaterial> materials_;
};

// The NPS of a size name: "6" 6, "1/2" 0.5, "1-1/4" 1.25; nothing for another text.
std::optional<double> NpsOfName(std::string_view name);

}  // namespace pipedb::pcf
