// The PCF reader and importer in memory: any bytes give a model document
// or a PcfError naming its line and column (or a CommandFailure of a file
// that makes more rows than a model holds), and nothing else. The document
// made is one the document reader takes: building it into a new model must
// not fail.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "allocation_stacks.h"
#include "document/model_document.h"
#include "pcf/pcf_file.h"
#include "pcf/pcf_import.h"
#include "platform/dynamic_library.h"
#include "platform/process_paths.h"
#include "tarvexpipedb/tarvexpipedb.h"

namespace {

// The shipped pipe library, which the build writes beside the fuzz targets.
const pipedb::pcf::PcfLibrary& Library() {
  static const std::vector<uint8_t> bytes = [] {
    std::string path = (tarvex::HostProgramPath().parent_path() / "pipe-library.lib").string();
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (read.empty()) {
      std::fprintf(stderr, "fuzz_pcf_reader: no pipe library at %s\n", path.c_str());
      std::abort();
    }
    return read;
  }();
  static const pipedb::pcf::PcfLibrary library(
      tarvex::PipeLibrary::Read(tarvex::PipeLibrary::MemorySource(bytes)));
  return library;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Each new model's globals ask the version library; one handle for the
  // process keeps it mapped.
  tarvex::KeepLoaded(tarvex::kVersionLibraryName,
                     tarvex::OpenSiblingLibrary(tarvex::kVersionLibraryName, tarvex::kVersionLibrarySetting));
  Library();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CTarvexPipeDb db;
  std::string text(reinterpret_cast<const char*>(data), size);
  pipedb::pcf::ImportOptions options;
  // The input's first byte picks the model's unit system and a schedule.
  if (size > 0) {
    options.system = static_cast<TarvexPipeDb::TarvexPipeUnits>(1 + data[0] % 3);
    if (data[0] & 0x10) options.schedule = "40";
  }
  pipedb::DocumentJson document;
  try {
    document = pipedb::pcf::ImportPcf(pipedb::pcf::ParsePcf(text), options, Library()).document;
  } catch (const pipedb::CommandFailure&) {
    return 0;  // a PcfError, or more rows than a model holds
  }
  db.NewFile();
  try {
    pipedb::BuildModel(document, *db.GetAllPipeObjects());
  } catch (const pipedb::DocumentError& e) {
    std::fprintf(stderr, "the document of a PCF is refused: %s\n", e.what());
    std::abort();
  }
  return 0;
}
