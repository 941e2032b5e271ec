#pragma once
// The model file (".dbs"): the four header blocks and the record blocks of
// the one model of the process, read and written as a whole.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/new_files.h"

namespace tarvex {

inline constexpr char kUnreadableFileMessage[] =
    "Some of the data in the DBS file was not readable.  Would you like to attempt to open the file anyway?";

// What an open does besides reading the model file: `beside` runs while the
// model's lock is held, right after the file's bytes were read, to read what
// goes with them before a save can come between; `accept` is asked once the
// file was read, to take it (false leaves the model in hand as it was).
struct OpenSteps {
  std::function<void()> beside;
  std::function<bool()> accept;
};

// Reads `name` + ".dbs" (trailing spaces cut; found case-insensitively in
// its folder when the exact name is missing) into the header blocks and the
// record store, under a shared lock of the model's files (model_lock.h),
// selects the model's unit tables and upgrades older content. A file that
// cannot be read completely asks `AskOpenAnyway`: Yes takes what was read;
// No (and a false result) leaves the model in hand exactly as it was. So
// does `accept` answering false. Only a read that is taken stamps the file's
// ModelHeader on disk (when the file may be written: reading needs nothing
// but read access), so a declined open leaves the file byte for byte. A file
// without a model file's marks (model_file_layout.h), and one that is no
// regular file (a FIFO, a device, a folder: never waited on), is refused
// without a question: false, errno set, the reason in State().lastOpenProblem.
bool ReadModelFile(const std::string& name, const OpenSteps& steps = {});

// Reads the bytes of a model file held in memory as ReadModelFile reads the
// file, with `baseName` as the file's base name for the stamps. The model
// has no file: its base path becomes empty, so no keyed database or custom
// units file goes with it.
bool ReadModelBytes(std::span<const uint8_t> bytes, const std::string& baseName,
                    const std::function<bool()>& accept = {});

// What a save does right before its new file takes the old one's place,
// once every byte of it is on disk, given the attributes the new file took
// (the replaced file's mode and group, or a new file's): false keeps the
// old file, and no trace of the new one.
struct ReplaceSteps {
  std::function<bool(const FileAttributes&)> beforeRename;
};

// The file that WriteModelFile writes for `path`: its base name with
// ".dbs" (a ".dbs" in any case kept as given: "UP.DBS"), or ".bak" when
// `backup` is set, in the folder of `path`. Empty for a path without a base
// name.
std::filesystem::path ModelFileTarget(const std::string& path, bool backup);

// Writes the model as a version-1 file to ModelFileTarget(path, backup) (a
// symbolic link there is followed to the file it names). The bytes go into
// a new file beside it, created exclusively as "<target>.tmp<pid>-<n>"
// (temporary_model_files.h) with the mode and group of the file it replaces,
// flushed to disk; then `steps` run, and the rename over the target is the
// one commit point. The caller holds the model's lock (model_lock.h). On
// failure the target is left as it was, so are the header stamps and the
// current model name, and the answer is false with errno holding the
// system's reason (EINVAL for a path without a base name or a store that
// cannot be written, EIO when a step failed) and the reason in words in
// State().lastSaveProblem. Temporary files that killed saves of the same
// file left are removed once it is written.
bool WriteModelFile(const std::string& path, bool updateName, bool backup, const ReplaceSteps& steps = {});

// The bytes WriteModelFile writes for the model as it stands (the stamps a
// save adds left out), in `bytes`; false, and no bytes, for a store that
// cannot be written.
bool WriteModelBytes(std::vector<uint8_t>& bytes);

// The Yes/No question (caption "Tubrix") asked when a model file could not
// be read completely; true on Yes.
bool AskOpenAnyway(const std::string& message);

}  // namespace tarvex
