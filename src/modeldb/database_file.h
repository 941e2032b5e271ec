#pragma once
// The SQLite file that holds one model database: a single table of keys and
// values. It is read whole when the database opens and written when it
// closes, in one transaction, so a failure or a crash leaves it as it was.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "modeldb/model_value.h"

namespace tarvex {

using ModelValues = std::unordered_map<std::string, ModelValue>;

// Every value of the file; a file that does not exist is an empty database.
// Nothing when the file cannot be read (not a database, or a newer schema).
std::optional<ModelValues> LoadDatabaseFile(const std::filesystem::path& file);

// Reads the file without changing it (an unfinished commit's journal is
// reported, not rolled back) and says what is wrong with it: SQLite's
// integrity check, a format this library does not know, a missing table.
// Empty when the file is sound; `values` then holds every value.
std::vector<std::string> InspectDatabaseFile(const std::filesystem::path& file, ModelValues& values);

// Stores each changed key that values holds and removes each one it does not,
// creating the file when needed, all in one transaction: false means nothing
// was written. With compact, a file that has become mostly free pages is
// then rewritten without them.
bool CommitDatabaseFile(const std::filesystem::path& file, const ModelValues& values,
                        const std::set<std::string>& changedKeys, bool compact);

// What the database files have cost this process: transactions committed (as
// SQLite's commit hook sees them) and SQL statements run.
struct DatabaseFileActivity {
  uint64_t commits = 0;
  uint64_t statements = 0;
};
const DatabaseFileActivity& ModelDatabaseFileActivity();

}  // namespace tarvex
