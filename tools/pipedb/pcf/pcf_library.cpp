#include "pcf/pcf_library.h"

#include <cmath>

#include "library/library_layout.h"
#include "pcf/pcf_numbers.h"
#include "text/ascii.h"

namespace pipedb::pcf {
namespace {

// A field's number, without the blanks around it.
std::optional<double> NumberIn(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return ParsedDecimal(text);
}

}  // namespace

PcfLibrary::PcfLibrary(std::shared_ptr<const tarvex::PipeLibrary> library) : library_(std::move(library)) {
  if (!library_) return;
  const auto& entries = library_->Entries();
  for (size_t e = 0; e < entries.size(); ++e) {
    tarvex::LibraryRecord record;
    int16_t kind = entries[e].kind;
    if (kind == tarvex::kPipeSizeRecord || kind == tarvex::kMetricPipeSizeRecord) {
      std::optional<double> nps = NominalInchesOfName(entries[e].name);
      if (!nps || !library_->ReadEntryRecord(static_cast<int>(e) + 1, record)) continue;
      PipeSize size{entries[e].name, *nps, std::nullopt,
                    NumberIn(record.Text(tarvex::pipe_size_record::kDescription,
                                         tarvex::pipe_size_record::kDescriptionWidth))};
      if (kind == tarvex::kMetricPipeSizeRecord) {
        std::string_view nominal =
            record.Text(tarvex::pipe_size_record::kNominalSize, tarvex::pipe_size_record::kNominalSizeWidth);
        if (nominal.substr(0, 3) == "DN ") size.dn = NumberIn(nominal.substr(3));
      }
      sizes_.push_back(size);
    } else if (kind == tarvex::kMaterialRecord && !entries[e].name.empty()) {
      if (!library_->ReadEntryRecord(static_cast<int>(e) + 1, record)) continue;
      namespace m = tarvex::library_material_record;
      std::optional<double> density = NumberIn(record.Value(m::kDensity));
      std::optional<double> poisson = NumberIn(record.Value(m::kPoisson));
      materials_.push_back({entries[e].name, std::string(record.Text(m::kDescription, m::kDescriptionWidth)),
                            density.value_or(0), poisson.value_or(0)});
    }
  }
}

PipeSectionLookup PcfLibrary::SectionOfBore(double bore, LengthUnit unit, const std::string& schedule,
                                             TarvexPipeDb::TarvexPipeUnits system) const {
  std::string size = unit == LengthUnit::Millimetre ? "DN " + Decimal(bore) : Decimal(bore, 6);
  if (!library_) return {std::nullopt, "there is no pipe library"};
  return FindPipeSection(*library_, size, schedule, system);
}

const PipeSize* PcfLibrary::SizeOfOutsideDiameter(double inches) const {
  for (const PipeSize& size : sizes_)
    if (size.outsideDiameter && std::abs(*size.outsideDiameter - inches) <= 0.005) return &size;
  return nullptr;
}

const PipeSize* PcfLibrary::SizeOfNominal(double inches) const {
  for (const PipeSize& size : sizes_)
    if (std::abs(size.nps - inches) <= 1e-6) return &size;
  return nullptr;
}

const LibraryMaterial* PcfLibrary::MaterialNamed(std::string_view name) const {
  for (const LibraryMaterial& material : materials_)
    if (tarvex::EqualIgnoringAsciiCase(material.name, name)) return &material;
  return nullptr;
}

std::string PcfLibrary::MaterialNames() const {
  std::string names;
  for (size_t i = 0; i < materials_.size(); ++i)
    names += (i == 0 ? "" : i + 1 == materials_.size() ? " and " : ", ") + materials_[i].name;
  return names;
}

}  // namespace pipedb::pcf
