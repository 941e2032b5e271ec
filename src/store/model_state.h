#pragma once
// Everything the process holds of the one open model, in one place: the
// header blocks, the record blocks, the editable defaults of new models, the
// current unit tables, the names of the current model and the pipe library.
// The library keeps one model per process; tests reset this between cases.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "config/cnf_option_values.h"
#include "library/library_state.h"
#include "store/header_layout.h"
#include "store/record.h"

struct UNITS;

namespace tarvex {

using RecordBlock = std::array<uint8_t, kBlockSize>;

struct HeaderBlocks {
  std::array<uint8_t, kModelHeaderSize> modelHeader{};
  std::array<uint8_t, kRowIndexHeaderSize> rowIndexHeader{};
  std::array<int16_t, kRowIndexEntries> rowIndexTable{};  // entry 0 unused
  std::array<uint8_t, kAuxiliaryBlockSize> auxiliaryBlock{};
};

// Everything of the model state but the store and its header blocks: small
// enough that a reset assigns a fresh one.
struct ModelStateDetails {
  // Current unit tables, selected from the model's input and output systems;
  // null while none has been selected.
  const UNITS* inputUnits = nullptr;
  const UNITS* outputUnits = nullptr;

  std::string modelName;      // the name the reader was last given
  std::string modelBasePath;  // folder and base name of the current model, no extension
  char lastTimeStamp[12] = {};

  int16_t modelDatabase = -1;  // handle of the open model database, -1 when none
  // A save in progress keeps the model database's changes until the model
  // file is in place (modeldb/model_database.h).
  struct KeyedDataSave {
    bool active = false;
    int16_t setAside = -1;  // the database that a close during the save set aside
    std::string problem;    // why the database cannot be written, once known
  } keyedDataSave;
  std::string lastSaveProblem;  // why the last save failed, empty when it did not

  // Entry n is 1 while thermal (pressure) case n + 1 is used by some load
  // case of the rows; found again each time the load cases are analysed for
  // the load combinations, never stored in the model file.
  std::array<int16_t, 12> thermalCaseFlags{};
  std::array<int16_t, 12> pressureCaseFlags{};

  // The options and company name of the configuration file last read.
  ConfigState config;

  // The pipe library's file name and, within a query, the open library.
  PipeLibraryState library;
};

struct ModelState : ModelStateDetails {
  HeaderBlocks header;
  // The defaults a new model starts from; the configuration edits them.
  HeaderBlocks defaults;

  // Block table: entry N holds records 16N-15 .. 16N; entry 0 is unused.
  std::array<std::unique_ptr<RecordBlock>, kMaxBlocks + 1> blocks;
};

// The one model of the process, made on first use (inline: the store and
// the translation reach it for every record).
ModelState& MakeState();
inline ModelState& State() {
  static ModelState& state = MakeState();
  return state;
}
// Back to a fresh process: no records, headers and defaults of a new model,
// the unit tables as fixed (no custom units, no table in use). Cheap enough
// to run before every case of a test or a fuzz target: the blocks held are
// released, the headers copied from defaults made once.
void ResetState();

}  // namespace tarvex
