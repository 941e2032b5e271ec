#pragma once
// What PCF import and export take from the pipe library: the section of
// the bore a PCF gives (the NPS in inches, the DN in millimetres) in a
// schedule, found as model documents find sizes by name (lib/pipe_size.h);
// the size of a model section's outside diameter; and the materials.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/pipe_size.h"
#include "library/pipe_library.h"
#include "pcf/pcf_file.h"

namespace pipedb::pcf {

struct PipeSize {
  std::string name;               // the entry's name: the NPS ("1-1/4", "6")
  double nps = 0;                 // the NPS as a number of inches
  std::optional<double> dn;       // from the nominal-size text "DN 150"
  std::optional<double> outsideDiameter;  // inches, from the description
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

  // The section of a bore (its NPS in inches, or its DN in millimetres) in
  // a schedule or weight class, in the section unit of `system`; or what
  // the library has instead.
  PipeSectionLookup SectionOfBore(double bore, LengthUnit unit, const std::string& schedule,
                                  TarvexPipeDb::TarvexPipeUnits system) const;
  // The size of this outside diameter (inches, within 0.005), or of this
  // nominal size (inches); null for none.
  const PipeSize* SizeOfOutsideDiameter(double inches) const;
  const PipeSize* SizeOfNominal(double inches) const;

  const std::vector<LibraryMaterial>& Materials() const { return materials_; }
  const LibraryMaterial* MaterialNamed(std::string_view name) const;
  // "CS, 304, 316, AL and CU".
  std::string MaterialNames() const;

 private:
  std::shared_ptr<const tarvex::PipeLibrary> library_;
  std::vector<PipeSize> sizes_;
  std::vector<LibraryMaterial> materials_;
};

}  // namespace pipedb::pcf
