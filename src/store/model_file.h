#pragma once
// The model file (".dbs"): the four header blocks and the record blocks of
// the one model of the process, read and written as a whole.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tarvex {

inline constexpr char kUnreadableFileMessage[] =
    "Some of the data in the DBS file was not readable.  Would you like to attempt to open the file anyway?";

// Reads `name` + ".dbs" (trailing spaces cut; found case-insensitively in
// its folder when the exact name is missing) into the header blocks and the
// record store, stamps the file's ModelHeader on disk (only when the file
// may be written: reading needs nothing but read access), selects the model's
// unit tables and upgrades older content. A file that cannot be read
// completely asks `AskOpenAnyway`: Yes takes what was read; No (and a
// false result) leaves the model in hand exactly as it was. So does
// `accept` answering false: it is asked once the file was read, to take it.
bool ReadModelFile(const std::string& name, const std::function<bool()>& accept = {});

// Reads the bytes of a model file held in memory as ReadModelFile reads the
// file, with `baseName` as the file's base name for the stamps. The model
// has no file: its base path becomes empty, so no keyed database or custom
// units file goes with it.
bool ReadModelBytes(std::span<const uint8_t> bytes, const std::string& baseName,
                    const std::function<bool()>& accept = {});

// What a save does around the moment its new file takes the old one's
// place: before, once every byte is on disk (false: the old file stays);
// after (false: the old file is put back where the file system allows it).
struct ReplaceSteps {
  std::function<bool()> beforeRename;
  std::function<bool()> afterRename;
};

// Writes the model as a version-1 file: the base name of `path` with ".dbs",
// or ".bak" when `backup` is set, in the folder of `path`. The file is
// replaced only once every byte is on disk; on failure it is left as it
// was, so are the header stamps and the current model name, and the answer
// is false with errno holding the system's reason (EINVAL for a path
// without a base name or a store that cannot be written, EIO when a step
// failed) and the reason in words in State().lastSaveProblem. Temporary
// files that killed saves of the same file left are removed once it is
// written.
bool WriteModelFile(const std::string& path, bool updateName, bool backup, const ReplaceSteps& steps = {});
// The model file that a path names, as WriteModelFile writes it without
// `backup`: the path itself when its extension is ".dbs" in any case
// ("UP.DBS"), else its folder and base name with ".dbs".
std::string ModelFilePathOf(const std::string& path);

// The bytes WriteModelFile writes for the model as it stands (the stamps a
// save adds left out), in `bytes`; false, and no bytes, for a store that
// cannot be written.
bool WriteModelBytes(std::vector<uint8_t>& bytes);

// The Yes/No question (caption "Tubrix") asked when a model file could not
// be read completely; true on Yes.
bool AskOpenAnyway(const std::string& message);

}  // namespace tarvex
