#include "pcf/pcf_convert.h"

#include <iostream>

#include "common/failures.h"
#include "common/whole_files.h"
#include "geometry/resolved_geometry.h"
#include "lib/library_view.h"
#include "pcf/pcf_export.h"
#include "pcf/pcf_library.h"
#include "text/ascii.h"
#include "warnings/save_loss_warnings.h"

namespace pipedb::pcf {
namespace {

namespace fs = std::filesystem;

// The library file, which must be one: without it no section is found.
PcfLibrary LibraryIn(const fs::path& file) {
  if (file.empty()) throw CommandFailure("no pipe library to take the sections from; --lib names one");
  return PcfLibrary(OpenLibraryToInspect(file));
}

}  // namespace

bool IsPcfName(const std::string& path) {
  std::string_view name(path), extension(kPcfExtension);
  return name.size() > extension.size() && name[name.size() - extension.size() - 1] != '/' &&
         tarvex::EqualIgnoringAsciiCase(name.substr(name.size() - extension.size()), extension);
}

DocumentJson ImportPcfFile(const fs::path& path, const ImportOptions& options, const fs::path& libraryFile) {
  PcfLibrary library = LibraryIn(libraryFile);
  std::string text = ReadWholeFile(path, kMaxFileSize);
  try {
    Imported imported = ImportPcf(ParsePcf(text), options, library);
    ReportWarnings(imported.warnings.Json(path.string()));
    return std::move(imported.document);
  } catch (const PcfError& e) {
    throw CommandFailure(path.string() + ":" + e.what());
  }
}

void ExportPcfFile(const CObjectInventory& inventory, const fs::path& out, const fs::path& libraryFile) {
  PcfLibrary library = LibraryIn(libraryFile);
  Warnings warnings;
  std::string text = ExportPcf(inventory, tarvex::ResolveGeometryOfCopy(), library, warnings);
  ReportWarnings(warnings.Json(out.string()));
  WriteWholeFile(out, text);
}

}  // namespace pipedb::pcf
