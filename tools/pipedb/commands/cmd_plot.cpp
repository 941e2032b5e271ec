// pipedb plot MODEL -o FILE.svg: a picture of the pipe run as a standalone
// SVG. The model is opened from a private copy and its coordinates and
// bends are resolved as a save would resolve them, without saving.
#include <memory>

#include "commands/command.h"
#include "commands/options.h"
#include "commands/picture_model.h"
#include "common/model_paths.h"
#include "common/whole_files.h"
#include "plot/svg_picture.h"

namespace pipedb {
namespace {

struct PlotArguments {
  std::string model;
  std::string out;
  std::string view = "iso";
  bool labels = false;
  OpenOptions open;
};

}  // namespace

Command AddPlotCommand(CLI::App& root) {
  auto args = std::make_shared<PlotArguments>();
  CLI::App* app = root.add_subcommand("plot", "Draw the pipe run as an SVG picture");
  AddModelArgument(*app, "model", args->model, "The model file (.dbs, or a .bak backup)");
  app->add_option("-o,--output", args->out, "The picture to write (.svg)")->required()->type_name("FILE.svg");
  app->add_option("--view", args->view, "iso (the default), top, front or side")
      ->check(CLI::IsMember({"iso", "top", "front", "side"}));
  app->add_flag("--labels", args->labels, "Show the rows' labels");
  AddOpenOptions(*app, args->open);
  return {app, [args] {
            fs::path out = AbsolutePath(args->out);
            PictureModel model(args->model, args->open);
            PictureOptions options;
            options.view = *PlotViewNamed(args->view);
            options.labels = args->labels;
            WriteWholeFile(out, PipeSvg(model.Scene(), options));
          }};
}

}  // namespace pipedb
