#pragma once
#include <cstdint>

namespace TarvexPipeDb {

// What a pipe-library query asks for; each type reads one kind of entry.
enum TarvexPipeLibTypes : int32_t {
  PipeLibSizes = 1,          // pipe sizes (the nominal sizes)
  PipeLibSchedules = 2,      // the schedules of one pipe size
  PipeLibMaterials = 3,      // materials
  PipeLibClassTables = 4,    // class tables
  PipeLibClasses = 5,        // the classes of one class table
  PipeLibSpectra = 6,        // tables of "h"/"p" pairs with a type number
  PipeLibProfiles = 7,       // described tables of "h"/"p" pairs
  PipeLibDescriptions = 8,   // described entries
  PipeLibClassTables2 = 9,   // class tables of the second family
  PipeLibStressTables = 10,  // stress tables by temperature
};

}  // namespace TarvexPipeDb
