#pragma once
// The SQLite file that holds one model database: a single table of keys and
// values. It is read whole when the database opens and written when it
// closes, in one transaction, so a failure or a crash leaves it as it was.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "modeldb/model_value.h"

namespace tarvex {

// Keys hash as texts of any kind, so that a look-up by a C string (every
// read through the value functions) makes no std::string of it.
struct ModelKeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using ModelValues = std::unordered_map<std::string, ModelValue, ModelKeyHash, std::equal_to<>>;

// Every value of the file; a file that does not exist is an empty database.
// Nothing when the file cannot be read (not a database, a newer schema,
// locked by another writer); `problem` then says why.
std::optional<ModelValues> LoadDatabaseFile(const std::filesystem::path& file, std::string* problem = nullptr);

// Reads the file without changing it (an unfinished commit's journal is
// reported, not rolled back) and says what is wrong with it: SQLite's
// integrity check, a format this library does not know, a missing table.
// Empty when the file is sound; `values` then holds every value.
std::vector<std::string> InspectDatabaseFile(const std::filesystem::path& file, ModelValues& values);

// Stores each changed key that values holds and removes each one it does
// not, creating the file when needed, all in one transaction, in two steps:
// a save must know that the database can be written before it replaces the
// model file, and commit only once the model file is in place. Prepare takes the file's write lock and
// writes the changes into a transaction; Commit ends it. A transaction
// that is not committed is rolled back when the object goes, and one that a
// killed process left is rolled back by the file's next open.
class PreparedCommit {
 public:
  ~PreparedCommit();
  PreparedCommit(const PreparedCommit&) = delete;
  PreparedCommit& operator=(const PreparedCommit&) = delete;

  // Nothing, with the reason in `problem`, when the changes cannot be written.
  static std::unique_ptr<PreparedCommit> Prepare(const std::filesystem::path& file, const ModelValues& values,
                                                 const std::set<std::string>& changedKeys, bool compact,
                                                 std::string& problem);
  // False, with the reason, when the commit failed: the file is as it was.
  bool Commit(std::string& problem);

 private:
  struct Connection;
  explicit PreparedCommit(std::unique_ptr<Connection> connection, bool compact);
  std::unique_ptr<Connection> connection_;
  bool compact_;
  bool committed_ = false;
};

// What the database files have cost this process: transactions committed (as
// SQLite's commit hook sees them) and SQL statements run.
struct DatabaseFileActivity {
  uint64_t commits = 0;
  uint64_t statements = 0;
};
const DatabaseFileActivity& ModelDatabaseFileActivity();

}  // namespace tarvex
