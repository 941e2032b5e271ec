#pragma once
// The keyed data of the model in hand (State().keyedData): read from the
// database beside its model file when the model is opened (the keyed data of
// the model file's own save), reached through a handle that the translations
// open and close around their work (State().modelDatabase, -1 while none is
// open), and committed whole by each save, before its model file takes the
// old one's place. Between an open and a save nothing is written to the
// file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "modeldb/database_file.h"
#include "platform/new_files.h"

namespace tarvex {

// Opens a database over the keyed data of the model in hand and keeps its
// handle. False, with the handle -1, for a model without a file (an empty
// base path): its lookups find nothing. A database still open is closed
// first.
bool OpenModelDatabase();
// Closes the open database: what was written through it stays in the keyed
// data of the model in hand; the handle becomes -1. True.
bool CloseModelDatabase();

// What an open read of the database beside the model it reads
// (State().modelBasePath), while it holds the model's lock.
struct KeyedDataRead {
  std::filesystem::path file;
  bool exists = false;
  std::optional<StoredSaves> saves;  // nothing when the file cannot be read
  std::string problem;               // why it cannot be
};
KeyedDataRead ReadKeyedDataBeside();

// The keyed data that the open of the model file just read (its ModelHeader
// in hand) takes: that of the model file's save. When the database cannot be
// read, or holds no keyed data of that save, `question` is what to ask
// (naming the file and the reason), and `values` what a Yes takes (nothing,
// or the newest save's).
struct KeyedDataChoice {
  ModelValues values;
  std::string question;
};
KeyedDataChoice ChooseKeyedData(KeyedDataRead read);

// Commits the keyed data of the model in hand as save `number` into the
// database beside the model being saved (State().modelBasePath), keeping
// that of the model file on disk (`modelFileNumber`; none without one); the
// file takes `attributes` (the model file's mode and group). True for a
// model without a file. False, with the reason in words (naming the file),
// when the database cannot be opened or written: it is then as it was.
bool CommitKeyedData(int32_t number, std::optional<int32_t> modelFileNumber, const FileAttributes& attributes,
                     std::string& problem);

}  // namespace tarvex
