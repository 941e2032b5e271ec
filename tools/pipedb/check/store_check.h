#pragma once
// The structural check of the records a model file holds: its header
// counters and block lengths, the free list, the type lists, the row index,
// the links of every row and of the records that rows and definitions own,
// records owned twice and records in use that nothing reaches.
#include <cstdint>
#include <string>
#include <vector>

#include "check/model_problems.h"
#include "stored/stored_model.h"

namespace pipedb {

// Checks the file's bytes as parsed into `model`. The check works on the
// process's record store, which it replaces with the file's records: the
// tool checks each model in a worker process of its own.
Problems CheckStoredRecords(const std::vector<uint8_t>& bytes, const StoredModel& model);

// The labels of the load-case records in use of the store that
// CheckStoredRecords loaded, trailing spaces removed.
std::vector<std::string> LoadCaseLabels();

}  // namespace pipedb
