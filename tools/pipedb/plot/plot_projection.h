#pragma once
// How the picture of a model looks at the pipe run: an isometric view, or
// a view from the top, the front or the side. Model space is turned into a
// frame whose Z is up (the model's y or z axis, as the globals say), then
// projected onto the paper: x to the right, y up.
#include <optional>
#include <string>

#include "geometry/vector3.h"

namespace pipedb {

enum class PlotView { Iso, Top, Front, Side };

std::optional<PlotView> PlotViewNamed(const std::string& name);

struct PaperPoint {
  double x = 0, y = 0;  // y up
};

class PlotProjection {
 public:
  PlotProjection(PlotView view, bool zUp) : view_(view), zUp_(zUp) {}
  PaperPoint operator()(tarvex::Vec3 point) const;
  // The paper direction of a model axis (0 x, 1 y, 2 z), for the axes
  // drawn in a corner; a length of 0 when the view looks along it.
  PaperPoint Axis(int axis) const;

 private:
  PlotView view_;
  bool zUp_;
};

}  // namespace pipedb
