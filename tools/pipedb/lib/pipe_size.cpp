#include "lib/pipe_size.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "library/library_layout.h"
#include "library/library_queries.h"
#include "text/ascii.h"
#include "text/matching.h"
#include "text/number_parsers.h"

namespace pipedb {
namespace {

namespace ps = tarvex::pipe_size_record;
using TarvexPipeDb::TarvexPipeUnits;

constexpr int kPipeSizesType = 1;         // the library type whose entries are pipe sizes
constexpr int kSectionUnitEntry = 1;      // "inch", "cm", "mm": sizes, diameters, walls

std::string WithoutTrailingSpaces(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

bool SameName(std::string_view a, std::string_view b) {
  return tarvex::EqualTextIgnoreCase(std::string(a).c_str(), std::string(b).c_str());
}

// A whole text read as a number; nothing for any other text, a blank one included.
std::optional<double> NumberOf(std::string_view text) {
  std::string copy(text);
  if (copy.find_first_not_of(' ') == std::string::npos) return std::nullopt;
  int32_t error = 0;
  double value = tarvex::ParseReal(copy.c_str(), error);
  return error == 0 ? std::optional<double>(value) : std::nullopt;
}

// "DN 150", "dn150": upper case without spaces.
std::string Designation(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += tarvex::AsciiUpper(c);
  return out;
}

struct SizeEntry {
  int entry;  // 1-based
  std::string name;
};

std::vector<SizeEntry> SizeEntries(const tarvex::PipeLibrary& library) {
  std::vector<SizeEntry> sizes;
  const auto& entries = library.Entries();
  for (size_t e = 0; e < entries.size(); ++e)
    if (tarvex::IsListedKind(kPipeSizesType, entries[e].kind) && !entries[e].name.empty())
      sizes.push_back({static_cast<int>(e + 1), WithoutTrailingSpaces(entries[e].name)});
  return sizes;
}

bool SizeMatches(const SizeEntry& size, const tarvex::LibraryRecord& record, std::string_view given) {
  if (SameName(size.name, given)) return true;
  if (std::optional<double> inches = NumberOf(given)) {
    std::optional<double> named = NominalInchesOfName(size.name);
    return named && std::fabs(*named - *inches) < 1e-9;
  }
  std::string designation = Designation(given);
  return record.Kind() == tarvex::kMetricPipeSizeRecord && designation.starts_with("DN") &&
         designation == Designation(record.Text(ps::kNominalSize, ps::kNominalSizeWidth));
}

std::string Listed(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list.empty() ? "none" : list;
}

// Whole [-numerator/denominator] or numerator/denominator, digits only.
std::optional<double> Fraction(std::string_view text) {
  size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  auto whole = [](std::string_view digits) -> std::optional<double> {
    if (digits.empty()) return std::nullopt;
    double value = 0;
    for (char c : digits) {
      if (!tarvex::IsAsciiDigit(c)) return std::nullopt;
      value = value * 10 + (c - '0');
    }
    return value;
  };
  std::optional<double> numerator = whole(text.substr(0, slash)), denominator = whole(text.substr(slash + 1));
  if (!numerator || !denominator || *denominator == 0) return std::nullopt;
  return *numerator / *denominator;
}

// To the 7 significant digits that a model's number field keeps, so that a
// value made with a unit factor (a 32-bit float) does not show the float's
// rounding: 1.660 inches are 42.164 mm, not 42.163999.
double FieldDigits(double value) {
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
  double rounded = value;
  std::from_chars(text, written.ptr, rounded);
  return rounded;
}

}  // namespace

std::optional<double> NominalInchesOfName(std::string_view name) {
  std::string text = WithoutTrailingSpaces(name);
  if (std::optional<double> plain = NumberOf(text); plain && text.find_first_of("eE") == std::string::npos)
    return plain;
  size_t dash = text.find('-');
  if (dash == std::string::npos) return Fraction(text);
  std::optional<double> whole = NumberOf(std::string_view(text).substr(0, dash));
  std::optional<double> part = Fraction(std::string_view(text).substr(dash + 1));
  if (!whole || !part || dash == 0) return std::nullopt;
  return *whole + *part;
}

PipeSectionLookup FindPipeSection(const tarvex::PipeLibrary& library, std::string_view size, std::string_view schedule,
                                  TarvexPipeUnits system) {
  UNITS* units = CPipeGlobalUnits::GetSingleton().GetGlobalUnits(system);
  if (!units) return {std::nullopt, "no unit system " + std::to_string(system)};
  const double factor = units->entries[kSectionUnitEntry].factor;

  const std::vector<SizeEntry> sizes = SizeEntries(library);
  tarvex::LibraryRecord record;
  const SizeEntry* found = nullptr;
  for (const SizeEntry& entry : sizes) {
    if (!library.ReadEntryRecord(entry.entry, record)) continue;
    if (SizeMatches(entry, record, size)) {
      found = &entry;
      break;
    }
  }
  if (!found) {
    std::vector<std::string> names;
    for (const SizeEntry& entry : sizes) names.push_back(entry.name);
    return {std::nullopt, "the pipe library has no size \"" + std::string(size) + "\"; its sizes are " + Listed(names)};
  }

  std::optional<double> outside = NumberOf(record.Text(ps::kDescription, ps::kDescriptionWidth));
  if (!outside)
    return {std::nullopt, "the pipe library gives size " + found->name + " no outside diameter (its description \"" +
                              std::string(record.Text(ps::kDescription, ps::kDescriptionWidth)) + "\" is no number)"};
  std::vector<std::string> schedules;
  for (int i = 0; i < ps::kSchedules; ++i) {
    std::string name = WithoutTrailingSpaces(record.Text(ps::kScheduleNames + i * ps::kScheduleNameWidth,
                                                         ps::kScheduleNameWidth));
    if (name.empty()) continue;
    schedules.push_back(name);
    if (!SameName(name, schedule)) continue;
    std::optional<double> wall = NumberOf(record.Value(ps::kScheduleValues + i * tarvex::kValueWidth));
    if (!wall)
      return {std::nullopt, "the pipe library gives schedule " + name + " of size " + found->name + " no wall thickness"};
    PipeSection section;
    section.size = found->name;
    section.schedule = name;
    if (std::optional<double> inches = NominalInchesOfName(found->name)) section.nominalSize = FieldDigits(*inches * factor);
    section.outsideDiameter = FieldDigits(*outside * factor);
    section.wall = FieldDigits(*wall * factor);
    return {section, {}};
  }
  return {std::nullopt, "the pipe library has no schedule \"" + std::string(schedule) + "\" for size " + found->name +
                            "; it has " + Listed(schedules)};
}

}  // namespace pipedb
