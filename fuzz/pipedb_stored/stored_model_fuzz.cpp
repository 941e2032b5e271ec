// The tool's reader of model files as stored: any bytes must give a model
// whose blocks and records lie within what was read, and the walks of its
// rows to their definitions' companion records and to every record they
// link (the damaged-link warnings) must stay within them too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "allocation_stacks.h"
#include "stored/stored_model.h"
#include "tarvexpipedb/object_inventory.h"
#include "warnings/damaged_links.h"
#include "warnings/definition_extras.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  pipedb::StoredModel model = pipedb::ParseStoredModel(bytes);
  if (model.records.size() % tarvex::kBlockSize != 0 || model.records.size() > size) std::abort();
  if (model.rowIndexTable.size() > tarvex::kRowIndexEntries) std::abort();
  unsigned sum = 0;
  for (int index = 1; index <= model.RecordsRead(); ++index) sum += model.Record(index)[tarvex::kRecordSize - 1];
  // Without a configuration object the option is off, so the walk runs.
  CObjectInventory noConfiguration;
  sum += static_cast<unsigned>(pipedb::DroppedDefinitionExtras(model, noConfiguration).size());
  sum += static_cast<unsigned>(pipedb::DamagedLinkWarnings(model).size());
  return static_cast<int>(sum & 0);
}
