#include "plot/item_kinds.h"

#include <array>

namespace pipedb {
namespace {

struct KindNames {
  std::string_view key, name;
};

constexpr std::array<KindNames, kItemKindCount> kNames = {{
    {"anchor", "Anchor"},
    {"rigid", "Rigid support"},
    {"snubber", "Snubber"},
    {"spring", "Spring hanger"},
    {"constant", "Constant-effort hanger"},
    {"undesigned", "Spring to be designed"},
    {"guide", "Guide"},
    {"linestop", "Line stop"},
    {"rotational", "Rotational restraint"},
    {"inclined", "Inclined restraint"},
    {"oneway", "One-way restraint"},
    {"limitstop", "Limit stop"},
    {"displacementSupport", "Displacement support"},
    {"support", "Support of no kind"},
    {"displacement", "Imposed displacement"},
    {"force", "Force"},
    {"weight", "Weight"},
    {"mass", "Mass"},
    {"valve", "Valve"},
    {"flange", "Flange"},
    {"reducer", "Reducer"},
    {"tee", "Tee"},
    {"bellows", "Bellows"},
    {"ballJoint", "Ball joint"},
    {"cut", "Cut (cold spring)"},
    {"sif", "S.I.F."},
    {"spectrum", "Response spectrum"},
    {"harmonic", "Harmonic"},
    {"history", "Time history"},
}};

}  // namespace

std::string_view ItemKindKey(ItemKind kind) { return kNames[static_cast<size_t>(kind)].key; }
std::string_view ItemKindName(ItemKind kind) { return kNames[static_cast<size_t>(kind)].name; }

}  // namespace pipedb
