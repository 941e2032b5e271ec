#pragma once
// A pipe library file as `pipedb lib` shows it: checked to be a library,
// and each record as the named fields of the data file.
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "library/pipe_library.h"

namespace pipedb {

// The library shipped with pipedb (common/shipped_library.h); CommandFailure
// when there is none.
std::filesystem::path ShippedLibraryFile();

// The library in `file`; CommandFailure when it is missing or is not a pipe
// library: a header or entry table cut short, a negative entry count, an
// entry of a kind no library holds, or a record beyond the end of the file.
std::shared_ptr<const tarvex::PipeLibrary> OpenLibraryToInspect(const std::filesystem::path& file);

// The name under which the data file describes a record kind ("pipeSize");
// "kind N" for a kind it cannot describe.
std::string KindName(int16_t kind);

// The entry and its record as data: "type", "name", "kind", every field of
// the record under its data-file name, and the table's rows up to the last
// one that holds anything.
nlohmann::ordered_json EntryData(const tarvex::LibraryEntry& entry, const tarvex::LibraryRecord& record);

}  // namespace pipedb
