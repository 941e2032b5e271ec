#include "pcf/pcf_convert.h"

#include <iostream>

#include "common/failures.h"
#include "document/document_file.h"
#include "geometry/resolved_geometry.h"
#include "warnings/label_warnings.h"
#include "lib/library_view.h"
#include "pcf/pcf_export.h"
#include "pcf/pcf_library.h"
#include "text/ascii.h"

namespace pipedb::pcf {
namespace {

namespace fs = std::filesystem;

PcfLibrary ShippedLibrary() {
  fs::path file = ShippedLibraryFile();
  std::shared_ptr<const tarvex::PipeLibrary> library = OpenLibraryToInspect(file);
  return PcfLibrary(library);
}

}  // namespace

bool IsPcfName(const std::string& path) {
  std::string_view name(path), extension(kPcfExtension);
  return name.size() > extension.size() && name[name.size() - extension.size() - 1] != '/' &&
         tarvex::EqualIgnoringAsciiCase(name.substr(name.size() - extension.size()), extension);
}

DocumentJson ImportPcfFile(const fs::path& path, const ImportOptions& options) {
  PcfLibrary library = ShippedLibrary();
  std::string text = ReadPcfFile(path.string());
  try {
    Imported imported = ImportPcf(ParsePcf(text), options, library);
    ReportWarnings(imported.warnings.Json(path.string()));
    return std::move(imported.document);
  } catch (const PcfError& e) {
    throw CommandFailure(path.string() + ":" + e.what());
  }
}

std::string DocumentLines(const DocumentJson& document) {
  std::string text = "{\"format\": " + document["format"].dump() +
                     ", \"formatVersion\": " + document["formatVersion"].dump() + ", \"objects\": [";
  bool first = true;
  for (const DocumentJson& object : document["objects"]) {
    text += first ? "\n" : ",\n";
    first = false;
    text += object.dump();
  }
  return text + "\n]}\n";
}

void ExportPcfFile(const CObjectInventory& inventory, const fs::path& out) {
  PcfLibrary library = ShippedLibrary();
  Warnings warnings;
  std::string text = ExportPcf(inventory, tarvex::ResolveGeometryOfCopy(), library, warnings);
  ReportWarnings(warnings.Json(out.string()));
  WriteWholeFile(out, text);
}

}  // namespace pipedb::pcf
