#include "pcf/pcf_kinds.h"

#include <algorithm>
#include <iterator>

namespace pipedb::pcf {
namespace {

// The first keyword of each kind is the one the exporter writes.
constexpr KindInfo kKinds[] = {
    {"PIPE", Kind::Pipe},
    {"ELBOW", Kind::Bend},
    {"BEND", Kind::Bend},
    {"TEE", Kind::Tee},
    {"CROSS", Kind::Tee},
    {"OLET", Kind::Olet},
    {"REDUCER-CONCENTRIC", Kind::Reducer},
    {"REDUCER-ECCENTRIC", Kind::Reducer},
    {"VALVE", Kind::Valve},
    {"FLANGE", Kind::Flange},
    {"FLANGE-BLIND", Kind::BlindFlange},
    {"GASKET", Kind::Joint},
    {"COUPLING", Kind::Joint},
    {"CAP", Kind::Cap},
    {"SUPPORT", Kind::Support},
    {"INSTRUMENT", Kind::Inline},
    {"BOLT", Kind::NoPlace},
    {"WELD", Kind::NoPlace},
};

}  // namespace

Kind KindOf(std::string_view keyword) {
  auto found = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const KindInfo& k) { return k.keyword == keyword; });
  return found == std::end(kKinds) ? Kind::Unknown : found->kind;
}

std::string_view KeywordOf(Kind kind) {
  auto found = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const KindInfo& k) { return k.kind == kind; });
  return found == std::end(kKinds) ? std::string_view() : found->keyword;
}

bool TakesWeight(Kind kind) {
  switch (kind) {
    case Kind::Reducer:
    case Kind::Valve:
    case Kind::Flange:
    case Kind::BlindFlange:
    case Kind::Cap:
    case Kind::Inline:
    case Kind::Unknown:
      return true;
    default:
      return false;
  }
}

bool LabelsItemWithSkey(Kind kind) {
  switch (kind) {
    case Kind::Tee:
    case Kind::Olet:
    case Kind::Reducer:
    case Kind::Valve:
    case Kind::Flange:
    case Kind::BlindFlange:
    case Kind::Support:
      return true;
    default:
      return false;
  }
}

}  // namespace pipedb::pcf
