#pragma once
// The model file (".dbs"): the four header blocks and the record blocks of
// the one model of the process, read and written as a whole.
#include <string>

namespace tarvex {

inline constexpr char kUnreadableFileMessage[] =
    "Some of the data in the DBS file was not readable.  Would you like to attempt to open the file anyway?";

// Reads `name` + ".dbs" (trailing spaces cut; found case-insensitively in
// its folder when the exact name is missing) into the header blocks and the
// record store, stamps the file's ModelHeader on disk (only when the file
// may be written: reading needs nothing but read access), selects the model's
// unit tables and upgrades older content. A file that cannot be read
// completely asks `AskOpenAnyway`: Yes takes what was read; No (and a
// false result) leaves the model in hand exactly as it was.
bool ReadModelFile(const std::string& name);

// Writes the model as a version-1 file: the base name of `path` with ".dbs",
// or ".bak" when `backup` is set, in the folder of `path`. The file is
// replaced only once every byte is on disk; on failure it is left as it
// was, so are the header stamps and the current model name, and the answer
// is false with errno holding the system's reason (EINVAL for a path
// without a base name or a store that cannot be written).
bool WriteModelFile(const std::string& path, bool updateName, bool backup);

// The Yes/No question (caption "Tubrix") asked when a model file could not
// be read completely; true on Yes.
bool AskOpenAnyway(const std::string& message);

}  // namespace tarvex
