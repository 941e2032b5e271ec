#include "pcf/pcf_supports.h"

#include <algorithm>
#include <iterator>

#include "tarvexpipedb/pipe_restraints.h"

namespace pipedb::pcf {
namespace {

using namespace TarvexPipeDb;

constexpr SupportKind kSupportKinds[] = {
    {"REST", PipeSupport, CPipeSupport::Rigid},     {"ANCH", PipeAnchor, 0},
    {"SNUB", PipeSupport, CPipeSupport::Snubber},   {"SPRG", PipeSupport, CPipeSupport::Spring},
    {"CNST", PipeSupport, CPipeSupport::Constant},  {"UNDS", PipeSupport, CPipeSupport::Undesigned},
    {"GUID", PipeSupport, CPipeSupport::Guide},     {"LSTP", PipeSupport, CPipeSupport::Linestop},
    {"ROTN", PipeSupport, CPipeSupport::Rotational}, {"INCL", PipeSupport, CPipeSupport::Inclined},
    {"OWAY", PipeSupport, CPipeSupport::Oneway},    {"LIMT", PipeSupport, CPipeSupport::Limitstop},
    {"DISP", PipeSupport, CPipeSupport::Displacement},
};

}  // namespace

const SupportKind* SupportKindOfSkey(std::string_view skey) {
  auto found = std::find_if(std::begin(kSupportKinds), std::end(kSupportKinds),
                            [&](const SupportKind& k) { return k.skey == skey; });
  return found == std::end(kSupportKinds) ? nullptr : &*found;
}

const SupportKind* SupportKindOf(TarvexPipeTypes subtype, int32_t kind) {
  auto found = std::find_if(std::begin(kSupportKinds), std::end(kSupportKinds), [&](const SupportKind& k) {
    return k.subtype == subtype && (subtype == PipeAnchor || k.kind == kind);
  });
  return found == std::end(kSupportKinds) ? nullptr : &*found;
}

const SupportKind& RigidSupport() { return kSupportKinds[0]; }

}  // namespace pipedb::pcf
