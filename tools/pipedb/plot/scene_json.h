#pragma once
// The scene of the 3-D page as JSON, for the page's script and for any test
// or program that reads the page (`<script type="application/json"
// id="pipedb-scene">`). doc/pipedb.md describes its members.
#include <string>

#include <nlohmann/json.hpp>

#include "plot/pipe_scene.h"

class CObjectInventory;

namespace pipedb {

// `file` is the model's file name as the page names it.
nlohmann::json SceneJson(const PipeScene& scene, const CObjectInventory& inventory, const std::string& file);

}  // namespace pipedb
