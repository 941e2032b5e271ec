#pragma once
// The scene of the 3-D page as JSON, for the page's script and for any test
// or program that reads the page (`<script type="application/json"
// id="pipedb-scene">`): the model's name and units, the resolved points by
// row label, each row's facts (from the rows table of `pipedb rows`), the
// elements between the points and the items on them. doc/pipedb.md
// describes its members.
#include <string>

#include "plot/pipe_scene.h"
#include "table/rows_table.h"

namespace pipedb {

// `file` is the model's file name as the page names it.
std::string SceneJson(const PipeScene& scene, const RowsTable& rows, const std::string& file);

}  // namespace pipedb
