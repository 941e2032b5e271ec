#pragma once
// What the pictures draw for each kind of element data: a support of each
// kind, an anchor, a displacement, each fitting and each load has a kind of
// its own, with the name a script reads (the scene's JSON) and the name a
// person reads (the legend, the panel).
#include <string_view>

namespace pipedb {

enum class ItemKind {
  Anchor,
  Rigid,
  Snubber,
  Spring,
  Constant,
  Undesigned,
  Guide,
  Linestop,
  Rotational,
  Inclined,
  Oneway,
  Limitstop,
  DisplacementSupport,
  Support,  // a support of no kind (kind 0, or a code outside the table)
  Displacement,
  Force,
  Weight,
  Mass,
  Valve,
  Flange,
  Reducer,
  Tee,
  Bellows,
  BallJoint,
  Cut,
  Sif,
  Spectrum,
  Harmonic,
  History,
};

inline constexpr int kItemKindCount = static_cast<int>(ItemKind::History) + 1;

// "anchor", "rigid", ... "history": the scene's JSON and the page's script.
std::string_view ItemKindKey(ItemKind kind);
// "Anchor", "Rigid support", ... "Time history": the legend and the panel.
std::string_view ItemKindName(ItemKind kind);
// The colour both pictures draw it in ("#b03a2e").
std::string_view ItemKindColour(ItemKind kind);
// The letter in the circle of a kind drawn as a marked circle ("T" for a
// tee); empty for a kind that has a shape of its own.
std::string_view ItemKindMark(ItemKind kind);

// The pipe's colour in both pictures.
inline constexpr std::string_view kPipeColour = "#1f4e99";

}  // namespace pipedb
