#pragma once
// The model database of the current model, opened around the translations
// that read or write keyed model data. Its handle lives in
// State().modelDatabase and is -1 while none is open.
#include <string>

namespace tarvex {

// Opens the database beside the current model (State().modelBasePath) and
// keeps its handle, -1 when it could not be opened. A database still open
// is closed first, so that its changes are committed, not lost.
bool OpenModelDatabase();
// Compacts and closes the open database; the handle becomes -1. False when
// its changes could not be committed (the file is then as it was).
bool CloseModelDatabase();

// The key under which a save keeps its number (the ModelHeader's saved
// change count as the model file holds it) in the database it writes, so
// that an open can tell a database that belongs to another save.
inline constexpr char kSaveNumberKey[] = "TarvexPipeDb.SaveNumber";

// A save's keyed data. While one is alive, closing the model database sets
// its changes aside instead of committing them, and opening it again takes
// them up; Prepare then writes them, with the save number, into a
// transaction that holds the file's write lock (before the model file is
// replaced), and Commit ends it (after). Whatever is not committed when it
// goes is dropped, and the file stays as it was.
class KeyedDataSave {
 public:
  KeyedDataSave();
  ~KeyedDataSave();
  KeyedDataSave(const KeyedDataSave&) = delete;
  KeyedDataSave& operator=(const KeyedDataSave&) = delete;

  // False, with the reason in Problem(), when the database beside the model
  // cannot be opened (damaged, locked, of a newer format) or written.
  bool Prepare(int saveNumber);
  bool Commit();
  // Drops whatever was not committed and ends the save's keyed data.
  void Drop();
  const std::string& Problem() const;
};

// What stands in the way of opening the current model (State().modelBasePath,
// its ModelHeader just read) with its database: a database file that cannot
// be read, or one written by another save of the model. Empty when nothing
// does; otherwise the question to ask, naming the file and the reason.
std::string KeyedDatabaseQuestionAtOpen();

}  // namespace tarvex
