// The model-document reader: any text gives a model or a DocumentError
// naming its place, and nothing else (no other exception, no crash); the
// report of what saving such a model would lose (FindSaveLosses) takes
// whatever objects it made.
#include <cstddef>
#include <cstdint>
#include <string>

#include "allocation_stacks.h"
#include "document/model_document.h"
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CTarvexPipeDb db;
  db.NewFile();
  try {
    pipedb::DocumentJson document = pipedb::ParseDocument(std::string(reinterpret_cast<const char*>(data), size));
    pipedb::BuildModel(document, *db.GetAllPipeObjects());
    for (const TarvexPipeDb::SaveLoss& loss : db.FindSaveLosses())
      if (loss.message.empty()) __builtin_trap();  // every entry says what the save does
  } catch (const pipedb::DocumentError&) {
  }
  return 0;
}
