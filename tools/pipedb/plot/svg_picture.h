#pragma once
// The picture of `pipedb plot` as a standalone SVG document: the pipe at a
// width that grows with its outside diameter, a dot at each row's point,
// each item's symbol at its place on its element turned to show its
// direction, the rows' labels where they overlap nothing, a legend of what
// is drawn, the title, a scale bar and the axes. The document's user units
// are those of the projected model (x to the right, y down: the paper's y
// negated), so its viewBox says where every model point lands; the pipe is
// drawn with strokes that keep their width, everything else in pixels.
//
// A view in which the model is edge-on (it lies in a plane along the line
// of sight and would show as a line) draws no pipe: the picture says so
// and names the view that shows the model.
#include <string>

#include "plot/pipe_scene.h"
#include "plot/plot_projection.h"

namespace pipedb {

struct PictureOptions {
  PlotView view = PlotView::Iso;
  bool labels = false;
  int width = 1000;  // pixels, the legend's column included
};

std::string PipeSvg(const PipeScene& scene, const PictureOptions& options);

}  // namespace pipedb
