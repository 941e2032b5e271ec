#include "pcf/pcf_library.h"

#include <charconv>
#include <cmath>

#include "library/library_layout.h"
#include "text/ascii.h"

namespace pipedb::pcf {
namespace {

// A bore names a size when it is within these of its NPS or DN.
constexpr double kInchBoreReach = 0.01;
constexpr double kMillimetreBoreReach = 0.5;

std::optional<double> NumberIn(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> WholeIn(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

std::optional<double> NpsOfName(std::string_view name) {
  size_t slash = name.find('/');
  if (slash == std::string_view::npos) {
    std::optional<int> whole = WholeIn(name);
    return whole ? std::optional<double>(*whole) : std::nullopt;
  }
  size_t dash = name.find('-');
  std::optional<int> whole = dash == std::string_view::npos ? std::optional<int>(0) : WholeIn(name.substr(0, dash));
  size_t from = dash == std::string_view::npos ? 0 : dash + 1;
  std::optional<int> numerator = WholeIn(name.substr(from, slash - from));
  std::optional<int> denominator = WholeIn(name.substr(slash + 1));
  if (!whole || !numerator || !denominator || *denominator == 0) return std::nullopt;
  return *whole + static_cast<double>(*numerator) / *denominator;
}

PcfLibrary::PcfLibrary(std::shared_ptr<const tarvex::PipeLibrary> library) : library_(std::move(library)) {
  if (!library_) return;
  const auto& entries = library_->Entries();
  for (size_t e = 0; e < entries.size(); ++e) {
    tarvex::LibraryRecord record;
    int16_t kind = entries[e].kind;
    if (kind == tarvex::kPipeSizeRecord || kind == tarvex::kMetricPipeSizeRecord) {
      std::optional<double> nps = NpsOfName(entries[e].name);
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

const PipeSize* PcfLibrary::SizeOfBore(double bore, LengthUnit unit) const {
  for (const PipeSize& size : sizes_) {
    if (unit == LengthUnit::Inch && std::abs(size.nps - bore) <= kInchBoreReach) return &size;
    if (unit == LengthUnit::Millimetre && size.dn && std::abs(*size.dn - bore) <= kMillimetreBoreReach) return &size;
  }
  return nullptr;
}

const PipeSize* PcfLibrary::SizeOfOutsideDiameter(double inches) const {
  for (const PipeSize& size : sizes_)
    if (size.outsideDiameter && std::abs(*size.outsideDiameter - inches) <= 0.001) return &size;
  return nullptr;
}

std::variant<Section, std::string> PcfLibrary::SectionOf(const PipeSize& size, const std::string& schedule) const {
  namespace p = tarvex::pipe_size_record;
  tarvex::LibraryRecord record;
  if (!size.outsideDiameter || !library_->ReadLibraryRecord(tarvex::kPipeSizeRecord, size.name.c_str(), record))
    return "the pipe library has no outside diameter for NPS " + size.name;
  std::string known;
  for (int s = 0; s < p::kSchedules; ++s) {
    std::string name = Trimmed(record.Text(p::kScheduleNames + s * p::kScheduleNameWidth, p::kScheduleNameWidth));
    if (name.empty()) continue;
    if (tarvex::EqualIgnoringAsciiCase(name, schedule)) {
      std::optional<double> wall = NumberIn(record.Value(p::kScheduleValues + s * tarvex::kValueWidth));
      if (wall && *wall > 0) return Section{*size.outsideDiameter, *wall};
    }
    known += (known.empty() ? "" : ", ") + name;
  }
  return "the pipe library has no schedule " + schedule + " for NPS " + size.name +
         (known.empty() ? "" : "; it has " + known);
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
