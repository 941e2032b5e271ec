// The model-document reader: any text gives a model or a DocumentError
// naming its place, and nothing else (no other exception, no crash); the
// report of what saving such a model would lose (FindSaveLosses) takes
// whatever objects it made. The sections by name of its definitions come
// from a small pipe library, and the model it makes is converted into SI
// units.
#include <cstddef>
#include <cstdint>
#include <string>

#include "allocation_stacks.h"
#include "conversion/unit_conversion.h"
#include "document/model_document.h"
#include "document/sizes_by_name.h"
#include "lib/library_build.h"
#include "platform/dynamic_library.h"
#include "tarvexpipedb/tarvexpipedb.h"

// Each new model's globals load the version library, ask it and unload it
// again. A handle held for the process keeps it mapped, so that the loads of
// each input only count a reference instead of mapping the file anew.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tarvex::KeepLoaded(tarvex::kVersionLibraryName,
                     tarvex::OpenSiblingLibrary(tarvex::kVersionLibraryName, tarvex::kVersionLibrarySetting));
  return 0;
}

// Two sizes, one with its nominal size as DN.
const tarvex::PipeLibrary& SizesLibrary() {
  static const std::vector<uint8_t> bytes = pipedb::BuildLibrary(nlohmann::json::parse(R"({
      "sources": {"t": "fuzz"},
      "entries": [
        {"type": "pipeSize", "name": "6", "source": "t", "description": "6.625", "nominalSize": "DN 150",
         "schedules": [{"name": "40", "value": "0.280"}, {"name": "STD", "value": "0.280"}]},
        {"type": "pipeSize", "name": "1-1/4", "source": "t", "description": "1.660",
         "schedules": [{"name": "XS", "value": "0.191"}]}]})"));
  static const std::shared_ptr<const tarvex::PipeLibrary> library =
      tarvex::PipeLibrary::Read(tarvex::PipeLibrary::MemorySource(bytes));
  return *library;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CTarvexPipeDb db;
  db.NewFile();
  try {
    pipedb::DocumentJson document = pipedb::ParseDocument(std::string(reinterpret_cast<const char*>(data), size));
    if (pipedb::HasSizesByName(document)) pipedb::ResolveSizesByName(document, SizesLibrary(), 1);
    pipedb::BuildModel(document, *db.GetAllPipeObjects());
    for (const TarvexPipeDb::SaveLoss& loss : db.FindSaveLosses())
      if (loss.message.empty()) __builtin_trap();  // every entry says what the save does
    pipedb::ConvertModelUnits(*db.GetAllPipeObjects(), TarvexPipeDb::SI);
  } catch (const pipedb::DocumentError&) {
  }
  return 0;
}
