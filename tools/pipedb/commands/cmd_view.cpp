// pipedb view MODEL -o FILE.html: the model in 3-D, as one self-contained
// HTML page. The model is opened from a private copy and its coordinates
// and bends are resolved as a save would resolve them, without saving.
#include <memory>

#include "commands/command.h"
#include "commands/options.h"
#include "commands/picture_model.h"
#include "common/model_paths.h"
#include "common/output.h"
#include "common/whole_files.h"
#include "plot/scene_json.h"
#include "plot/view_page.h"
#include "table/rows_table.h"

namespace pipedb {
namespace {

struct ViewArguments {
  std::string model;
  std::string out;
  OpenOptions open;
};

// "pump.dbs, English units: coordinates in feet, sections in inch".
std::string FactsLine(const std::string& file, const PipeScene& scene) {
  std::string line = file;
  if (!scene.unitSystem.empty()) line += ", " + scene.unitSystem + " units";
  if (!scene.lengthUnit.empty()) line += ": coordinates in " + scene.lengthUnit;
  if (!scene.diameterUnit.empty()) line += ", sections in " + scene.diameterUnit;
  if (scene.rowsNotDrawn > 0)
    line += "; " + std::to_string(scene.rowsNotDrawn) + " rows without finite coordinates are not drawn";
  return line;
}

}  // namespace

Command AddViewCommand(CLI::App& root) {
  auto args = std::make_shared<ViewArguments>();
  CLI::App* app = root.add_subcommand("view", "Show the model in 3-D as one self-contained HTML page");
  AddModelArgument(*app, "model", args->model, "The model file (.dbs, or a .bak backup)");
  app->add_option("-o,--output", args->out, "The page to write (.html)")->required()->type_name("FILE.html");
  AddOpenOptions(*app, args->open);
  return {app, [args] {
            fs::path out = AbsolutePath(args->out);
            PictureModel model(args->model, args->open);
            const PipeScene& scene = model.Scene();
            const std::string file = FileNameText(model.Path().filename().string());
            ViewPageTexts texts{scene.title.empty() ? file : scene.title, FactsLine(file, scene)};
            RowsTable rows = BuildRowsTable(model.Inventory(), model.Geometry());
            WriteWholeFile(out, ViewPage(scene, SceneJson(scene, rows, file), texts));
          }};
}

}  // namespace pipedb
