#include "plot/item_kinds.h"

#include <array>

namespace pipedb {
namespace {

struct KindNames {
  std::string_view key, name, colour, mark;
};

constexpr std::array<KindNames, kItemKindCount> kNames = {{
    {"anchor", "Anchor", "#b03a2e", ""},
    {"rigid", "Rigid support", "#2e8b57", ""},
    {"snubber", "Snubber", "#6c3483", ""},
    {"spring", "Spring hanger", "#239b56", ""},
    {"constant", "Constant-effort hanger", "#117a65", ""},
    {"undesigned", "Spring to be designed", "#7d8c3a", ""},
    {"guide", "Guide", "#148f77", ""},
    {"linestop", "Line stop", "#0e6655", ""},
    {"rotational", "Rotational restraint", "#8e44ad", ""},
    {"inclined", "Inclined restraint", "#1e8449", ""},
    {"oneway", "One-way restraint", "#52be80", ""},
    {"limitstop", "Limit stop", "#0b5345", ""},
    {"displacementSupport", "Displacement support", "#ca6f1e", ""},
    {"support", "Support of no kind", "#7f8c8d", "?"},
    {"displacement", "Imposed displacement", "#d35400", ""},
    {"force", "Force", "#c0392b", ""},
    {"weight", "Weight", "#4d5656", ""},
    {"mass", "Mass", "#4d5656", ""},
    {"valve", "Valve", "#333333", ""},
    {"flange", "Flange", "#555555", ""},
    {"reducer", "Reducer", "#7d3c98", ""},
    {"tee", "Tee", "#7e5109", "T"},
    {"bellows", "Bellows", "#b7950b", "B"},
    {"ballJoint", "Ball joint", "#9a7d0a", "J"},
    {"cut", "Cut (cold spring)", "#e74c3c", "C"},
    {"sif", "S.I.F.", "#af601a", "S"},
    {"spectrum", "Response spectrum", "#a93226", "R"},
    {"harmonic", "Harmonic", "#a93226", "H"},
    {"history", "Time history", "#a93226", "TH"},
}};

}  // namespace

std::string_view ItemKindKey(ItemKind kind) { return kNames[static_cast<size_t>(kind)].key; }
std::string_view ItemKindName(ItemKind kind) { return kNames[static_cast<size_t>(kind)].name; }
std::string_view ItemKindColour(ItemKind kind) { return kNames[static_cast<size_t>(kind)].colour; }
std::string_view ItemKindMark(ItemKind kind) { return kNames[static_cast<size_t>(kind)].mark; }

}  // namespace pipedb
