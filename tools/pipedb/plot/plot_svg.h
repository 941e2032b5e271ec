#pragma once
// The picture of a model as a standalone SVG document. The document's
// user units are those of the projected model (x to the right, y down:
// the paper's y negated), so its viewBox says where every model point
// lands; the pipe is drawn with strokes that keep their width, and the
// symbols, labels, scale bar and axes at a fixed size on screen.
#include <string>

#include "plot/plot_projection.h"
#include "plot/plot_scene.h"

namespace pipedb {

struct PlotOptions {
  PlotView view = PlotView::Iso;
  bool labels = false;
  int width = 1000;  // pixels
};

std::string PlotSvg(const PlotScene& scene, const PlotOptions& options);

}  // namespace pipedb
