#pragma once
// The 3-D page of `pipedb view`: one self-contained HTML file (the page's
// style and script, three.js and its licence notice, and the scene as
// JSON, all inside it) that loads nothing from anywhere; its content
// security policy forbids it to.
#include <string>

#include "plot/pipe_scene.h"

namespace pipedb {

struct ViewPageTexts {
  std::string title;  // UTF-8: the model's name
  std::string facts;  // UTF-8: one line under it (file, unit system)
};

// `sceneJson`: the scene (SceneJson), put into its script element with
// '<', '>' and '&' (which JSON has only in strings) as \u escapes, so that
// no text of the model ends the element or starts markup.
// The legend shows the symbols of the SVG picture beside each kind's name.
std::string ViewPage(const PipeScene& scene, const std::string& sceneJson, const ViewPageTexts& texts);

}  // namespace pipedb
