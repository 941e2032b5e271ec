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
#include "modeldb/model_value.h"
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

  // The keyed data of the model in hand: read from its database when it was
  // opened, changed by the translations, committed whole by each save
  // (modeldb/model_database.h). While a database is open its values are
  // held by the open database under the handle.
  ModelValues keyedData;
  int16_t modelDatabase = -1;  // handle of the open model database, -1 when none

  // The model file that the model in hand was opened from or last saved to,
  // and what it held then (or what a caller named): a save of that file asks
  // before it replaces a save that another program made since.
  struct ExpectedSave {
    std::string file;     // the model file, absolute and resolved; empty: none expected
    bool exists = false;  // false: no file was there
    int16_t number = 0;   // its save number (the saved change count)
  } expectedSave;
  std::string lastSaveProblem;  // why the last save failed, empty when it did not
  std::string lastOpenProblem;  // why the last open was refused or could not read its file
  int refusedRecords = 0;       // records AllocRecord could not give since it was last reset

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
