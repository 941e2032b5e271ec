#pragma once
// The files of `pipedb convert` that are PCFs: a PCF read into a model
// document, and a model written as a PCF.
#include <filesystem>
#include <string>

#include "document/document_json.h"
#include "pcf/pcf_import.h"

class CObjectInventory;

namespace pipedb::pcf {

inline constexpr char kPcfExtension[] = ".pcf";
// A name ending in ".pcf" in any case.
bool IsPcfName(const std::string& path);

// The PCF at `path` as a model document, its sections from the pipe
// library `library`, its warnings said on standard error; CommandFailure
// (the file, line and column, and what is wrong) when no model can be made
// of it.
DocumentJson ImportPcfFile(const std::filesystem::path& path, const ImportOptions& options,
                           const std::filesystem::path& library);

// The model in hand (its geometry resolved as a save resolves it) written
// as a PCF at `out`, its bores found in the pipe library `library`, what a
// PCF cannot hold said on standard error.
void ExportPcfFile(const CObjectInventory& inventory, const std::filesystem::path& out,
                   const std::filesystem::path& library);

}  // namespace pipedb::pcf
