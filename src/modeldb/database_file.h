#pragma once
// The SQLite file that holds a model's keyed data (model-database.md): the
// keyed data of the newest save committed, and of the save before it, which
// the next save replaces (the model file on disk still holds that one when
// a save was killed before its rename, or a reader read the model file
// before it). A save writes its keyed
// data whole, in one transaction committed before its model file replaces
// the old one; an open takes the keyed data of the save its model file
// holds. A failure or a crash leaves the file as its last commit left it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "modeldb/model_value.h"
#include "platform/new_files.h"

namespace tarvex {

// The keyed data of one save as a database file holds it.
struct StoredSave {
  // The save number (the ModelHeader's saved change count) of the model
  // file it was saved with; none in a file written before saves kept their
  // number.
  std::optional<int32_t> number;
  ModelValues values;  // without the key of the save number itself
};

// What a database file holds: its newest save, and the save before it,
// which a file written before saves were kept in pairs does not have.
struct StoredSaves {
  StoredSave newest;
  std::optional<StoredSave> previous;
};

// The keyed data of the model file whose save number is `modelFileNumber`:
// the newest save's when it is that save or carries no number (data written
// before saves kept their number goes with any model file), else the
// previous save's when it is that save; null when the file holds neither.
const StoredSave* SaveOfModelFile(const StoredSaves& saves, int32_t modelFileNumber);

// Every save of the file; a file that does not exist is an empty database.
// Nothing when the file cannot be read (no regular file, a symbolic link,
// not a database, a newer format, locked by another writer); `problem` then
// says why.
std::optional<StoredSaves> LoadDatabaseSaves(const std::filesystem::path& file, std::string* problem = nullptr);
// The values of the newest save alone.
std::optional<ModelValues> LoadDatabaseFile(const std::filesystem::path& file, std::string* problem = nullptr);

// Reads the file without changing it (an unfinished commit's journal is
// reported, not rolled back) and says what is wrong with it: SQLite's
// integrity check, a format this library does not know, a missing table.
// Empty when the file is sound; `saves` then holds every save.
std::vector<std::string> InspectDatabaseFile(const std::filesystem::path& file, StoredSaves& saves);

// Writes each changed key that `values` holds into the newest save's data
// and removes each one it does not, creating the file when needed, all in
// one transaction: the close of a database opened by itself
// (ORBISTO_Close). False, with the reason, when the commit failed: the file
// is then as it was.
bool CommitChanges(const std::filesystem::path& file, const ModelValues& values,
                   const std::set<std::string>& changedKeys, bool compact, std::string& problem);

// The keyed data of a save, committed before its model file is renamed into
// place.
struct SaveCommit {
  int32_t number = 0;                      // the new save's number
  std::optional<int32_t> modelFileNumber;  // the save of the model file on disk; none without one
  const ModelValues* values = nullptr;     // the whole keyed state of the model saved
  FileAttributes attributes;               // the model file's: a file made or kept gets them
  bool compact = false;                    // give unused pages back after the commit
};

// Makes `values` the newest save's keyed data, numbered `number`, and keeps
// as the previous save the keyed data of the model file on disk (the
// newest's or the previous save's, whichever it names; the newest's of a
// file from before saves kept their number; none when no model file is
// there), in one transaction. The file is made when missing, and takes the
// model file's mode and group. False, with the reason, when it cannot be
// opened or written: the file is then as its last commit left it.
bool CommitSave(const std::filesystem::path& file, const SaveCommit& save, std::string& problem);

// The key under which a save keeps its number in the keyed data it writes.
inline constexpr char kSaveNumberKey[] = "TarvexPipeDb.SaveNumber";

// What the database files have cost this process: transactions committed (as
// SQLite's commit hook sees them) and SQL statements run.
struct DatabaseFileActivity {
  uint64_t commits = 0;
  uint64_t statements = 0;
};
const DatabaseFileActivity& ModelDatabaseFileActivity();

}  // namespace tarvex
