#include "modeldb/database_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

namespace tarvex {
namespace {

namespace fs = std::filesystem;

// Format of the file, kept in its user_version: 1 held one save's keyed
// data (model_data), 2 adds the save before it (previous_save). A newer
// format is never touched.
constexpr int kSchemaVersion = 2;
// How long a commit waits for another writer of the same file.
constexpr int kBusyTimeoutMs = 2000;

// The value column has no declared type, so every value keeps the type it
// was written with: "007" stays a text.
constexpr const char* kCreateTables =
    "CREATE TABLE IF NOT EXISTS model_data (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS previous_save (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO model_data (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM model_data WHERE key = ?1";

DatabaseFileActivity activity;

int CountCommit(void*) {
  ++activity.commits;
  return 0;  // let the commit go ahead
}

int CountStatement(unsigned, void*, void*, void*) {
  ++activity.statements;
  return 0;
}

struct CloseConnection {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// A symbolic link is never followed to a database file.
Connection OpenConnection(const fs::path& file, int flags) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
  Connection db(raw);  // a handle comes back even when the open fails
  if (rc != SQLITE_OK) return nullptr;
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  sqlite3_commit_hook(raw, CountCommit, nullptr);
  sqlite3_trace_v2(raw, SQLITE_TRACE_STMT, CountStatement, nullptr);
  return db;
}

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return nullptr;
  return Statement(raw);
}

bool Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Runs a statement that yields at most one row: the row's first column
// (0 without a row), or nothing on failure.
std::optional<int64_t> QueryInteger(sqlite3* db, const char* sql) {
  Statement statement = Prepare(db, sql);
  if (!statement) return std::nullopt;
  const int rc = sqlite3_step(statement.get());
  if (rc == SQLITE_DONE) return 0;
  if (rc != SQLITE_ROW) return std::nullopt;
  return sqlite3_column_int64(statement.get(), 0);
}

std::string ColumnBytes(sqlite3_stmt* statement, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

std::optional<ModelValue> ColumnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return ModelValue(static_cast<int64_t>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT: return ModelValue(sqlite3_column_double(statement, column));
    case SQLITE_NULL: return std::nullopt;
    default: return ModelValue(ColumnBytes(statement, column));
  }
}

bool BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
         SQLITE_OK;
}

// SQLite turns a NaN into NULL, so a NaN is kept as its text, which reads
// back as a NaN double.
bool BindValue(sqlite3_stmt* statement, int index, const ModelValue& value) {
  if (const auto* integer = std::get_if<int64_t>(&value))
    return sqlite3_bind_int64(statement, index, *integer) == SQLITE_OK;
  if (const auto* real = std::get_if<double>(&value); real && !std::isnan(*real))
    return sqlite3_bind_double(statement, index, *real) == SQLITE_OK;
  return BindText(statement, index, ValueAsText(value));
}

bool RunOnce(sqlite3_stmt* statement) {
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return done;
}

// A format this library does not know, said of the file ("is of format 3,
// newer than this library's 2").
std::string NewerFormat(int64_t version) {
  return "is of format " + std::to_string(version) + ", newer than this library's " + std::to_string(kSchemaVersion);
}

// Why a file could not be read: SQLite's message, or the format's.
std::string ReadProblem(sqlite3* db) {
  const auto version = QueryInteger(db, "PRAGMA user_version");
  if (version && *version > kSchemaVersion) return "it " + NewerFormat(*version);
  return sqlite3_errmsg(db);
}

bool HasTable(sqlite3* db, const char* table, bool& has) {
  const std::string sql = std::string("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = '") + table + "'";
  const auto found = QueryInteger(db, sql.c_str());
  if (!found) return false;
  has = *found != 0;
  return true;
}

// The values of one table, its save number taken out of them.
bool ReadSave(sqlite3* db, const char* table, StoredSave& save) {
  Statement select = Prepare(db, (std::string("SELECT key, value FROM ") + table).c_str());
  if (!select) return false;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    std::optional<ModelValue> value = ColumnValue(select.get(), 1);
    if (!value) continue;
    std::string key = ColumnBytes(select.get(), 0);
    if (key == kSaveNumberKey) save.number = ValueAsInteger(*value);
    else save.values.insert_or_assign(std::move(key), std::move(*value));
  }
  return rc == SQLITE_DONE;
}

bool ReadAll(sqlite3* db, StoredSaves& saves) {
  const auto version = QueryInteger(db, "PRAGMA user_version");
  bool hasNewest = false, hasPrevious = false;
  if (!version || *version > kSchemaVersion || !HasTable(db, "model_data", hasNewest) ||
      !HasTable(db, "previous_save", hasPrevious))
    return false;
  if (hasNewest && !ReadSave(db, "model_data", saves.newest)) return false;
  if (!hasPrevious) return true;
  StoredSave previous;
  if (!ReadSave(db, "previous_save", previous)) return false;
  if (previous.number || !previous.values.empty()) saves.previous = std::move(previous);
  return true;
}

bool Fail(std::string& problem, std::string text) {
  problem = std::move(text);
  return false;
}

// A database file, or its journal, that is there but is no regular file
// (a link planted at its name, a FIFO that would hold a read up) is never
// opened: false, with the reason.
bool IsRegularOrAbsent(const fs::path& file, std::string& problem) {
  struct stat status;
  if (lstat(file.c_str(), &status) != 0) return errno == ENOENT || Fail(problem, std::strerror(errno));
  if (S_ISLNK(status.st_mode)) return Fail(problem, file.filename().string() + " is a symbolic link");
  if (!S_ISREG(status.st_mode)) return Fail(problem, file.filename().string() + " is not a regular file");
  return true;
}

fs::path JournalOf(const fs::path& file) {
  fs::path journal = file;
  journal += "-journal";
  return journal;
}

bool FilesCanBeOpened(const fs::path& file, std::string& problem) {
  return IsRegularOrAbsent(file, problem) && IsRegularOrAbsent(JournalOf(file), problem);
}

// The database file made (an empty file is an empty database) or kept with
// the model file's mode and group, before SQLite opens it: SQLite would
// make it 0644 and give its journal the same mode.
bool PrepareFile(const fs::path& file, const FileAttributes& attributes, bool& created, std::string& problem) {
  int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, attributes.mode);
  created = fd >= 0;
  if (fd < 0 && errno == EEXIST) fd = open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Fail(problem, std::strerror(errno));
  struct stat status;
  if (fstat(fd, &status) == 0 && status.st_uid == geteuid()) TakeAttributes(fd, attributes);
  close(fd);
  return true;
}

// SQLite reuses free pages but never gives them back; once they make up a
// quarter of the file, VACUUM rewrites it without them (atomically, as any
// commit).
void Compact(sqlite3* db) {
  const auto freePages = QueryInteger(db, "PRAGMA freelist_count");
  const auto pages = QueryInteger(db, "PRAGMA page_count");
  if (freePages && pages && *freePages * 4 > *pages) Execute(db, "VACUUM");
}

// A transaction on the file that holds its write lock: what it writes is
// committed by Commit, and rolled back when it goes without. SQLite's own
// syncs (its rollback journal, the folder that gets it, the database) are
// its default, full ones: the journal is deleted at the commit, and the
// save's sync of the model's folder after its rename makes that lasting
// too, the database living in the same folder.
class WriteTransaction {
 public:
  explicit WriteTransaction(const fs::path& file)
      : db_(OpenConnection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
    begun_ = db_ && Execute(db_.get(), "BEGIN IMMEDIATE");
  }
  ~WriteTransaction() {
    if (begun_ && !committed_) Execute(db_.get(), "ROLLBACK");
  }
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;

  sqlite3* Db() const { return db_.get(); }
  bool Begun() const { return begun_; }
  std::string Problem() const { return db_ ? sqlite3_errmsg(db_.get()) : "it cannot be opened for writing"; }

  // The tables of the current format, made in a file of an older one (an
  // empty file, a file of format 1).
  bool TakeCurrentFormat(std::string& problem) {
    const auto version = QueryInteger(db_.get(), "PRAGMA user_version");
    if (!version) return Fail(problem, Problem());
    if (*version > kSchemaVersion) return Fail(problem, "it " + NewerFormat(*version));
    if (!Execute(db_.get(), kCreateTables)) return Fail(problem, Problem());
    if (*version < kSchemaVersion && !Execute(db_.get(), "PRAGMA user_version = 2")) return Fail(problem, Problem());
    return true;
  }

  bool Commit(bool compact, std::string& problem) {
    if (!Execute(db_.get(), "COMMIT")) return Fail(problem, Problem());
    committed_ = true;
    if (compact) Compact(db_.get());
    return true;
  }

 private:
  Connection db_;
  bool begun_ = false;
  bool committed_ = false;
};

bool WriteChanges(sqlite3* db, const ModelValues& values, const std::set<std::string>& changedKeys) {
  Statement upsert = Prepare(db, kUpsert);
  Statement remove = Prepare(db, kDelete);
  if (!upsert || !remove) return false;
  for (const std::string& key : changedKeys) {
    const auto found = values.find(key);
    const bool written = found != values.end()
                             ? BindText(upsert.get(), 1, key) && BindValue(upsert.get(), 2, found->second) &&
                                   RunOnce(upsert.get())
                             : BindText(remove.get(), 1, key) && RunOnce(remove.get());
    if (!written) return false;
  }
  return true;
}

// The save number kept in a table, if it keeps one.
std::optional<int64_t> StoredNumber(sqlite3* db, const char* table) {
  Statement select = Prepare(db, (std::string("SELECT value FROM ") + table + " WHERE key = ?1").c_str());
  if (!select || !BindText(select.get(), 1, kSaveNumberKey) || sqlite3_step(select.get()) != SQLITE_ROW)
    return std::nullopt;
  std::optional<ModelValue> value = ColumnValue(select.get(), 0);
  if (!value) return std::nullopt;
  const std::optional<int32_t> number = ValueAsInteger(*value);
  return number ? std::optional<int64_t>(*number) : std::nullopt;
}

// The previous save becomes the keyed data of the model file on disk:
// the newest save's when the model file holds it (or when the newest
// carries no number: it then goes with whatever model file is there, and
// takes its number); the previous save's, kept, when the model file holds
// that one (a save that committed and was killed before its model file
// was renamed); otherwise the newest save's as it is, so that an open of
// that model file asks what it asked before. No model file: no previous save.
bool KeepModelFilesSave(sqlite3* db, std::optional<int32_t> modelFileNumber) {
  if (!modelFileNumber) return Execute(db, "DELETE FROM previous_save");
  const std::optional<int64_t> newest = StoredNumber(db, "model_data");
  if (newest != modelFileNumber && StoredNumber(db, "previous_save") == modelFileNumber) return true;
  if (!Execute(db, "DELETE FROM previous_save") ||
      !Execute(db, "INSERT INTO previous_save (key, value) SELECT key, value FROM model_data"))
    return false;
  if (newest) return true;
  Statement number =
      Prepare(db, "INSERT INTO previous_save (key, value) VALUES (?1, ?2) "
                  "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  return number && BindText(number.get(), 1, kSaveNumberKey) &&
         sqlite3_bind_int64(number.get(), 2, *modelFileNumber) == SQLITE_OK && RunOnce(number.get());
}

bool WriteNewestSave(sqlite3* db, const ModelValues& values, int32_t number) {
  Statement insert = Prepare(db, "INSERT INTO model_data (key, value) VALUES (?1, ?2)");
  if (!insert || !Execute(db, "DELETE FROM model_data")) return false;
  for (const auto& [key, value] : values)
    if (key != kSaveNumberKey && !(BindText(insert.get(), 1, key) && BindValue(insert.get(), 2, value) &&
                                   RunOnce(insert.get())))
      return false;
  return BindText(insert.get(), 1, kSaveNumberKey) && sqlite3_bind_int64(insert.get(), 2, number) == SQLITE_OK &&
         RunOnce(insert.get());
}

}  // namespace

std::optional<StoredSaves> LoadDatabaseSaves(const fs::path& file, std::string* problem) {
  std::string reason;
  if (!FilesCanBeOpened(file, reason)) {
    if (problem) *problem = reason;
    return std::nullopt;
  }
  std::error_code error;
  if (!fs::exists(fs::symlink_status(file, error))) return StoredSaves{};
  // Read-write, so that SQLite can roll back what a crashed commit left.
  Connection db = OpenConnection(file, SQLITE_OPEN_READWRITE);
  StoredSaves saves;
  if (!db) {
    if (problem) *problem = "it cannot be opened";
    return std::nullopt;
  }
  if (!ReadAll(db.get(), saves)) {
    if (problem) *problem = ReadProblem(db.get());
    return std::nullopt;
  }
  return saves;
}

std::optional<ModelValues> LoadDatabaseFile(const fs::path& file, std::string* problem) {
  std::optional<StoredSaves> saves = LoadDatabaseSaves(file, problem);
  if (!saves) return std::nullopt;
  return std::move(saves->newest.values);
}

const StoredSave* SaveOfModelFile(const StoredSaves& saves, int32_t modelFileNumber) {
  if (!saves.newest.number || *saves.newest.number == modelFileNumber) return &saves.newest;
  if (saves.previous && saves.previous->number == modelFileNumber) return &*saves.previous;
  return nullptr;
}

std::vector<std::string> InspectDatabaseFile(const fs::path& file, StoredSaves& saves) {
  std::string reason;
  if (!FilesCanBeOpened(file, reason)) return {reason};
  std::error_code error;
  // What the journal holds must be rolled back before the file can be
  // read, which would change it: the rest waits for the next open.
  const fs::path journal = JournalOf(file);
  if (fs::file_size(journal, error) > 0 && !error)
    return {"has the journal " + journal.filename().string() +
            " of an interrupted commit (the next open rolls it back)"};
  Connection db = OpenConnection(file, SQLITE_OPEN_READONLY);
  if (!db) return {"cannot be opened as an SQLite database"};
  Statement check = Prepare(db.get(), "PRAGMA integrity_check");
  if (!check) return {std::string("is no SQLite database: ") + sqlite3_errmsg(db.get())};
  std::vector<std::string> problems;
  int rc;
  while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
    const std::string row = ColumnBytes(check.get(), 0);
    if (row != "ok") problems.push_back("integrity check: " + row);
  }
  if (rc != SQLITE_DONE) problems.push_back(std::string("integrity check failed: ") + sqlite3_errmsg(db.get()));
  const auto version = QueryInteger(db.get(), "PRAGMA user_version");
  if (version && *version > kSchemaVersion)
    problems.push_back(NewerFormat(*version));
  else if (problems.empty() && !ReadAll(db.get(), saves))
    problems.push_back(std::string("its values cannot be read: ") + sqlite3_errmsg(db.get()));
  return problems;
}

bool CommitChanges(const fs::path& file, const ModelValues& values, const std::set<std::string>& changedKeys,
                   bool compact, std::string& problem) {
  if (!FilesCanBeOpened(file, problem)) return false;
  WriteTransaction transaction(file);
  if (!transaction.Begun()) return Fail(problem, transaction.Problem());
  if (!transaction.TakeCurrentFormat(problem)) return false;
  if (!WriteChanges(transaction.Db(), values, changedKeys)) return Fail(problem, transaction.Problem());
  return transaction.Commit(compact, problem);
}

bool CommitSave(const fs::path& file, const SaveCommit& save, std::string& problem) {
  bool created = false;
  if (!FilesCanBeOpened(file, problem) || !PrepareFile(file, save.attributes, created, problem)) return false;
  const auto written = [&] {
    WriteTransaction transaction(file);
    if (!transaction.Begun()) return Fail(problem, transaction.Problem());
    if (!transaction.TakeCurrentFormat(problem)) return false;
    if (!KeepModelFilesSave(transaction.Db(), save.modelFileNumber) ||
        !WriteNewestSave(transaction.Db(), save.values ? *save.values : ModelValues{}, save.number))
      return Fail(problem, transaction.Problem());
    return transaction.Commit(save.compact, problem);
  }();
  // A file made for a commit that failed holds nothing: it goes again.
  if (!written && created) unlink(file.c_str());
  return written;
}

const DatabaseFileActivity& ModelDatabaseFileActivity() { return activity; }

}  // namespace tarvex
