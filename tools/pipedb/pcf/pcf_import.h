#pragma once
// A PCF made into a model document (doc/json-model.md), which the tool
// then builds into a model through the library's public API as it builds
// any document, so that the save runs everything a save runs. What the
// document does not take of the file is warned of, with its lines.
#include <optional>
#include <string>

#include "document/document_json.h"
#include "pcf/pcf_file.h"
#include "pcf/pcf_library.h"
#include "pcf/pcf_units.h"
#include "pcf/pcf_warnings.h"

namespace pipedb::pcf {

struct ImportOptions {
  std::string schedule = "STD";       // of every section
  std::string material;               // a library material for every row; empty: from the MATERIALS section
  std::optional<double> tolerance;    // of connections, in the file's coordinate unit
  std::optional<ModelSystem> system;  // of the model; from the file's co-ordinates otherwise
};

struct Imported {
  DocumentJson document;
  Warnings warnings;
  int rows = 0;
};

// The model document of the file. PcfError for a file that no model can be
// made of (a co-ordinate no model's text holds, more rows than a model
// holds); CommandFailure for an option the library cannot meet.
Imported ImportPcf(const PcfFile& file, const ImportOptions& options, const PcfLibrary& library);

}  // namespace pipedb::pcf
