#pragma once
// The symbol of each kind of item in the SVG picture, drawn in pixels
// around its place: a rest under the pipe and a hanger above it, guides on
// both sides, a line stop across it, arrows for loads and displacements,
// each turned to show the direction it holds or pushes; fittings lie along
// the pipe. A direction that points at the viewer (or away) shows as a
// circle with a dot (or a cross). The legend draws the same symbols upright.
#include <string>

#include "plot/item_kinds.h"

namespace pipedb {

struct SymbolPose {
  // The item's direction on the paper, in degrees as SVG turns (clockwise,
  // 0 to the right); `endOn` +1 when it points at the viewer, -1 away.
  bool hasDirection = false;
  double directionAngle = -90;  // up
  int endOn = 0;
  // The pipe's direction there, likewise; `alongEndOn` when it runs at the viewer.
  double alongAngle = 0;
  bool alongEndOn = false;
  double pipeHalfWidth = 2;  // pixels
  // A reducer's half widths: the row's section and the next row's.
  double startHalfWidth = 2, endHalfWidth = 2;
};

// SVG elements for the symbol at the origin (its place; a valve and a
// reducer end there, lying back along the pipe).
std::string SymbolSvg(ItemKind kind, const SymbolPose& pose);

// A kind's symbol as a legend shows it, upright on a stretch of pipe,
// centred on the origin within about 44 by 24 pixels.
std::string LegendIcon(ItemKind kind);

}  // namespace pipedb
