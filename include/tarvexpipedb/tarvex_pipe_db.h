#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_lib_types.h"
#include "tarvexpipedb/pipe_types.h"
#include "tarvexpipedb/save_losses.h"

class CObjectInventory;
struct CLoadBuff;

namespace TarvexPipeDb {

// The codes the progress callback is sent, with the position it is given.
enum TarvexPipeProgress : int32_t {
  RowLoaded = 666,      // opening: before the row at each position (1 .. row count) is read
  LoadCompleted = 667,  // the end of opening and of UpdateAnalysisData (position 0)
  RowsCompleted = 669,  // opening: rows and model-wide objects read (position 0)
  RowUpdated = 670,     // UpdateAnalysisData: once per position (1 .. row count)
};

}  // namespace TarvexPipeDb

// The progress callback: code, position and 0. Its result is ignored.
using TarvexProgressCallback = int32_t (*)(int32_t code, int32_t position, int32_t reserved);

// Creates, opens, saves and refreshes the model of the process. The record
// store and header blocks are process-wide: whatever the number of facades,
// a process works on one model at a time.
//
// Copies share one inventory; the last facade that holds it deletes it with
// its objects. Paths are taken as the system takes them, of any length.
class TARVEX_API CTarvexPipeDb {
 public:
  CTarvexPipeDb();
  CTarvexPipeDb(const CTarvexPipeDb& other);
  CTarvexPipeDb& operator=(const CTarvexPipeDb& other);
  ~CTarvexPipeDb();

  // Lets go of the inventory (deleting it with its objects unless a copy of
  // this facade still holds it); GetAllPipeObjects answers null afterwards.
  void Exit();
  void SetCallback(TarvexProgressCallback callback);
  // The configuration and pipe-library files to use (null is none); true.
  bool SetCNFFilename(const char* name);
  bool SetLibFilename(const char* name);

  // Null before the first NewFile or OpenFile, and after Exit.
  CObjectInventory* GetAllPipeObjects() const;
  // The path of the current model file: as it was given to OpenFile, and as
  // SaveFile wrote the model file (its extension ".dbs", in the case given
  // when it was ".dbs" in any case; with `backup`, the model file's path,
  // not the backup's).
  const char* GetModelPath() const { return modelPath_.c_str(); }

  // A new, empty model from the defaults of new models and the configuration.
  bool NewFile();
  // Reads the ".dbs" file of the path's folder and base name, whatever the
  // extension given, with the keyed data of the save it holds, and makes
  // the current directory that folder. False when it cannot be read and the
  // user declined to open it anyway, and without a question when it is no
  // model file or no regular file (errno set, the reason in GetOpenProblem);
  // the model in hand and every file are then left as they were.
  bool OpenFile(const char* path);
  // Why the last OpenFile or OpenBytes was refused or could not read its
  // file, in words naming it; empty after one that read its file.
  const char* GetOpenProblem() const;
  // Opens the `size` bytes of a model file held in memory as OpenFile opens
  // the file, `baseName` standing for the file's base name in the model
  // header. The model has no file: no keyed database goes with it, the
  // model path is empty and the current directory stays.
  bool OpenBytes(const uint8_t* bytes, size_t size, const char* baseName);
  // Writes the model to the path's base name with ".dbs", or ".bak" when
  // `backup` is set, and makes the path the model path. A path whose
  // extension is ".dbs" in any case is written under that name ("UP.DBS"
  // writes "UP.DBS"). A save is a commit: it holds the model's lock while it
  // saves (one writer at a time), writes the keyed data of the new save
  // beside the old save's, and the rename of the model file is the moment
  // the new save replaces the old one, so that a failure or a crash leaves
  // the old save or the new one, whole. When another program saved the
  // model file since the model in hand was opened from it or last saved to
  // it (or since the save named with ExpectSave), the prompt handler is
  // asked "<file> was saved by another program since it was opened; save
  // over it?"; without a Yes nothing is saved. False, with the model path
  // and names as they were, the files as they were, errno set (ECANCELED
  // for a No, EFBIG for a model that a model file cannot hold, the system's
  // reason otherwise) and the reason in words in GetSaveProblem, when the
  // model was not saved.
  bool SaveFile(const char* path, bool backup);
  // Why the last SaveFile answered false, in words naming the file; empty
  // after a save that succeeded.
  const char* GetSaveProblem() const;
  // The save number (the model header's saved change count, which every
  // save raises; 0 to 65535) that the model file held when the model in
  // hand was opened from it or last saved to it; -1 for a model that came
  // from no file (NewFile, OpenBytes).
  int32_t GetOpenedSaveNumber() const;
  // Names the save that the next SaveFile of `path` is to replace: a save
  // number as GetOpenedSaveNumber gave it, or -1 for no file at all. A host
  // that keeps a model of its own and saves it later through a model built
  // anew (NewFile and its objects) names the save it started from, so that
  // a save of another program made since is asked about. Null forgets it.
  void ExpectSave(const char* path, int32_t saveNumber);
  // Everything the next SaveFile would drop, cut, zero, merge or not store
  // of the model in hand (save_losses.h), without saving or changing
  // anything: objects at no position or named by no row, references to
  // nothing, texts longer than their fields, values outside what their
  // fields hold, labels that the next open reads as another's, members a
  // kind does not keep, weights computed as 0. In (type, id) order; empty
  // without a model and for a model that a save keeps whole.
  std::vector<TarvexPipeDb::SaveLoss> FindSaveLosses() const;
  // Re-reads a file that an analysis has updated and copies its analysis
  // values into the objects in hand. False when the file could not be read
  // (and the user declined to take what could be read).
  bool UpdateAnalysisData(const char* path);

  // Reads the configuration file into the CPipeCNF object and the defaults
  // of new models; nothing without an inventory.
  void LoadCNF();
  // Makes or refreshes the view settings object from the view-settings
  // records, first merging them from the model file on disk when asked.
  void LoadPVSettings(bool mergeFromFile);
  // Rebuilds the load combinations where allowed and refreshes their object.
  // While the table counts as a default table (it was never edited, or
  // `rebuild` asks for the defaults again) it is built anew from the load
  // cases that the model uses; a table that a caller edited is kept.
  void SetupLoadCombos(bool rebuild);
  // Copies the table of load combinations into the buffer and answers the
  // number of combinations in use. A null buffer, or a model without the
  // combination object, gives 0 and leaves the buffer as it was.
  int GetLoadBuff(CLoadBuff* buffer) const;
  // Takes the caller's table into the combination object (made when the
  // model has none) and into the combination record, and answers whether
  // any factor changed its value. Such a change, or a different number of
  // combinations, makes the table the caller's: from then on it is kept
  // until SetupLoadCombos(true). Each factor is read as at most 4
  // characters of its cell. A null buffer changes nothing and gives false.
  bool SetLoadBuff(const CLoadBuff* buffer);
  // Writes the objects of one settings type into the record store; type 0
  // writes the whole model.
  void UpdateLoadObjects(TarvexPipeDb::TarvexPipeTypes type);
  void RebuildFreeList();
  void LameAttemptToPackModel();

  // Pipe-library queries. Each opens the library (the file the setting
  // "DUCTORA_LIB" names, else the one given to SetLibFilename) and closes it
  // again; a library that cannot be read answers as an empty one, leaving
  // buffers as passed. Texts are copied from fixed-width fields, never more
  // than a field holds.
  //
  // Without a name, the number of entries of the type; with a name, the
  // size of that entry's table (schedules, classes, rows), 0 for the types
  // without one.
  int32_t LibGetTypeCount(TarvexPipeDb::TarvexPipeLibTypes type, const char* name);
  // With a name and a sub-key in `buffer` ("schedule", "dn", "class", "w",
  // "h", "desc", ...), that field of the entry at `index`; otherwise the
  // name of the index-th entry of the type. `length` receives the text's
  // length; for the class-table columns it is also the buffer's size going in.
  void LibGetStringValue(TarvexPipeDb::TarvexPipeLibTypes type, const char* name, int32_t index, char* buffer,
                         int32_t* length);
  // One field of the entry `name`, chosen by `subName` and `column`;
  // `length` is the buffer's size going in and the text's length coming out.
  void LibGetStringSubValue(TarvexPipeDb::TarvexPipeLibTypes type, const char* name, const char* subName,
                            int32_t column, char* buffer, int32_t* length);

 private:
  // The field `code` of the record of `kind` named `name`; the count of the
  // record's table where it has one.
  int32_t LibGetSubValue(int16_t kind, int16_t code, const char* name, char* buffer, int32_t* length, int32_t index);
  // The translations between records and objects, in the order the model
  // file's kinds depend on each other.
  void InitializeObjects();
  void ExportObjects();
  // What opening does once the model file was read: the model path, the
  // store tidied, the objects made.
  void TakeOpenedModel(const std::string& path);
  void SendProgress(int32_t code, int32_t position) const;
  void ReplaceInventory();

  std::shared_ptr<CObjectInventory> inventory_;
  TarvexProgressCallback callback_ = nullptr;
  std::string modelPath_;
  std::string cnfFileName_;
  std::string libFileName_;
};
