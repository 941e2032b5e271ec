// The model-document reader: any text gives a model or a DocumentError
// naming its place, and nothing else (no other exception, no crash).
#include <cstddef>
#include <cstdint>
#include <string>

#include "model_document.h"
#include "tarvexpipedb/tarvexpipedb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CTarvexPipeDb db;
  db.NewFile();
  try {
    pipedb::DumpJson document = pipedb::ParseDocument(std::string(reinterpret_cast<const char*>(data), size));
    pipedb::BuildModel(document, *db.GetAllPipeObjects());
  } catch (const pipedb::DocumentError&) {
  }
  return 0;
}
