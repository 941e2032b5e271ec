#include "pcf/pcf_attributes.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/output.h"

namespace pipedb::pcf {
namespace {

// Header lines that say how to read the file: the bolts' units go with the
// bolts, which are warned of themselves.
constexpr std::string_view kUnitLines[] = {"UNITS-BOLT-DIA", "UNITS-BOLT-LENGTH", "UNITS-WEIGHT-LENGTH"};

bool UsesCentre(Kind kind) { return kind == Kind::Bend || kind == Kind::Tee || kind == Kind::Olet; }
bool UsesBranches(Kind kind) { return kind == Kind::Tee || kind == Kind::Olet; }

// Why an attribute of a component of `kind` is not taken, or nothing when
// it is.
std::optional<std::string> WhyNotTaken(Kind kind, std::string_view keyword) {
  if (keyword == kItemCode) return std::nullopt;
  if (keyword == kSkey)
    return LabelsItemWithSkey(kind) ? std::nullopt
                                    : std::optional<std::string>("the model keeps no symbol key for this kind");
  if (keyword == kWeight)
    return TakesWeight(kind) ? std::nullopt
                             : std::optional<std::string>("the model takes the weight of pipe, bends and tees from "
                                                          "their section and material");
  if (keyword == kAngle || keyword == kBendRadius)
    return kind == Kind::Bend ? std::nullopt
                              : std::optional<std::string>("the geometry of the end points gives it");
  if (keyword == kSupportName && kind == Kind::Support) return std::nullopt;
  return "the model has no place for it";
}

}  // namespace

bool IsTaken(const Component& component) {
  Kind kind = KindOf(component.opening.keyword);
  return kind != Kind::NoPlace && (kind != Kind::Unknown || component.endPoints.size() == 2);
}

const Line* AttributeOf(const Component& component, std::string_view keyword) {
  for (const Line& line : component.attributes)
    if (line.keyword == keyword) return &line;
  return nullptr;
}

void WarnOfWhatIsNotTaken(const PcfFile& file, Warnings& warnings) {
  for (const Line& line : file.header) {
    if (std::find(std::begin(kUnitLines), std::end(kUnitLines), line.keyword) != std::end(kUnitLines)) continue;
    warnings.NotKept(Latin1ToUtf8(line.keyword), line.at.line, "the model has no place for it");
  }
  for (const Component& component : file.components) {
    if (!IsTaken(component)) continue;
    Kind kind = KindOf(component.opening.keyword);
    std::string of = " of " + Latin1ToUtf8(component.opening.keyword);
    for (const Line& line : component.attributes)
      if (std::optional<std::string> why = WhyNotTaken(kind, line.keyword))
        warnings.NotKept(Latin1ToUtf8(line.keyword) + of, line.at.line, *why);
    if (component.centre && !UsesCentre(kind))
      warnings.NotKept("CENTRE-POINT" + of, component.centre->line, "its kind has no centre");
    if (!UsesBranches(kind))
      for (size_t b = 0; b < component.branches.size(); ++b)
        warnings.NotKept((b == 0 ? "BRANCH1-POINT" : "BRANCH2-POINT") + of, component.branches[b].line,
                         "its kind has no branch");
    if (component.coords && kind != Kind::Support)
      warnings.NotKept("CO-ORDS" + of, component.coords->line, "its END-POINTs place it");
    if (kind == Kind::Support || kind == Kind::Olet)
      for (const Point& end : component.endPoints)
        warnings.NotKept("END-POINT" + of, end.line,
                         kind == Kind::Support ? "its CO-ORDS place it" : "its CENTRE-POINT and BRANCH1-POINT place it");
    auto preparations = [&](const std::vector<Point>& points) {
      for (const Point& point : points)
        if (!point.endPreparation.empty())
          warnings.NotKept("the end preparation " + Quoted(Latin1ToUtf8(point.endPreparation)), point.line,
                           "the model has no end preparations");
    };
    preparations(component.endPoints);
    preparations(component.branches);
  }
  for (const Material& material : file.materials)
    for (const Line& line : material.attributes)
      if (line.keyword != kDescription)
        warnings.NotKept(Latin1ToUtf8(line.keyword) + " of a MATERIALS entry", line.at.line,
                         "the model takes a material from its DESCRIPTION only");
}

}  // namespace pipedb::pcf
