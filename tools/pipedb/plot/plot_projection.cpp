#include "plot/plot_projection.h"

#include <cmath>

namespace pipedb {

std::optional<PlotView> PlotViewNamed(const std::string& name) {
  if (name == "iso") return PlotView::Iso;
  if (name == "top") return PlotView::Top;
  if (name == "front") return PlotView::Front;
  if (name == "side") return PlotView::Side;
  return std::nullopt;
}

PaperPoint PlotProjection::operator()(tarvex::Vec3 p) const {
  // The up frame: X east, Y north, Z up. A model whose y is up has z
  // towards the viewer of a front view, which is south.
  const double X = p.x, Y = zUp_ ? p.y : -p.z, Z = zUp_ ? p.z : p.y;
  switch (view_) {
    case PlotView::Top: return {X, Y};
    case PlotView::Front: return {X, Z};
    case PlotView::Side: return {Y, Z};
    case PlotView::Iso: break;
  }
  // An isometric drawing seen from the south-east: east runs down to the
  // right and north up to the right, both at 30 degrees, up stays up, and
  // lengths along the three axes are true lengths.
  return {(X + Y) * std::sqrt(3.0) / 2, Z + (Y - X) / 2};
}

PaperPoint PlotProjection::Axis(int axis) const {
  tarvex::Vec3 unit{axis == 0 ? 1.0 : 0.0, axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0};
  PaperPoint end = (*this)(unit);
  PaperPoint origin = (*this)(tarvex::Vec3{});
  return {end.x - origin.x, end.y - origin.y};
}

}  // namespace pipedb
