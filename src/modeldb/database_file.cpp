#include "modeldb/database_file.h"

#include <sqlite3.h>

#include <cmath>
#include <map>
#include <memory>

namespace tarvex {
namespace {

// Format of the file, kept in its user_version; a newer one is never touched.
constexpr int kSchemaVersion = 1;
// How long a commit waits for another writer of the same file.
constexpr int kBusyTimeoutMs = 2000;

// The value column has no declared type, so every value keeps the type it
// was written with: "007" stays a text.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS model_data ("
    "key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, value FROM model_data";
constexpr const char* kUpsert =
    "INSERT INTO model_data (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM model_data WHERE key = ?1";
constexpr const char* kHasTable =
    "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'model_data'";

DatabaseFileActivity activity;

// The values read while a DatabaseReadsShared lives, by file.
struct SharedReads {
  int scopes = 0;
  std::map<std::filesystem::path, ModelValues> values;
};

SharedReads& Shared() {
  static SharedReads shared;
  return shared;
}

int CountCommit(void*) {
  ++activity.commits;
  Shared().values.clear();  // a file has changed: every file is read afresh
  return 0;                 // let the commit go ahead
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

Connection OpenConnection(const std::filesystem::path& file, int flags) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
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

bool Execute(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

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
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                           SQLITE_TRANSIENT) == SQLITE_OK;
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

// Why a file could not be read: SQLite's message, or the format's.
std::string ReadProblem(sqlite3* db) {
  const auto version = QueryInteger(db, "PRAGMA user_version");
  if (version && *version > kSchemaVersion)
    return "it is of format " + std::to_string(*version) + ", newer than this library's " +
           std::to_string(kSchemaVersion);
  return sqlite3_errmsg(db);
}

bool ReadAll(sqlite3* db, ModelValues& values) {
  const auto version = QueryInteger(db, "PRAGMA user_version");
  const auto hasTable = QueryInteger(db, kHasTable);
  if (!version || !hasTable || *version > kSchemaVersion) return false;
  if (*hasTable == 0) return true;  // an empty database file
  Statement select = Prepare(db, kSelectAll);
  if (!select) return false;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    if (auto value = ColumnValue(select.get(), 1)) values.insert_or_assign(ColumnBytes(select.get(), 0), *value);
  }
  return rc == SQLITE_DONE;
}

bool WriteChanges(sqlite3* db, const ModelValues& values, const std::set<std::string>& changedKeys) {
  const auto version = QueryInteger(db, "PRAGMA user_version");
  if (!version || *version > kSchemaVersion || !Execute(db, kCreateTable)) return false;
  if (*version == 0 && !Execute(db, "PRAGMA user_version = 1")) return false;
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

// SQLite reuses free pages but never gives them back; once they make up a
// quarter of the file, VACUUM rewrites it without them (atomically, as any
// commit).
void Compact(sqlite3* db) {
  const auto freePages = QueryInteger(db, "PRAGMA freelist_count");
  const auto pages = QueryInteger(db, "PRAGMA page_count");
  if (freePages && pages && *freePages * 4 > *pages) Execute(db, "VACUUM");
}

}  // namespace

std::optional<ModelValues> LoadDatabaseFile(const std::filesystem::path& file, std::string* problem) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (status.type() == std::filesystem::file_type::not_found) return ModelValues{};
  if (error) {
    if (problem) *problem = error.message();
    return std::nullopt;
  }
  SharedReads& shared = Shared();
  if (shared.scopes > 0)
    if (const auto read = shared.values.find(file); read != shared.values.end()) return read->second;
  // Read-write, so that SQLite can roll back what a crashed commit left.
  Connection db = OpenConnection(file, SQLITE_OPEN_READWRITE);
  ModelValues values;
  if (!db) {
    if (problem) *problem = "it cannot be opened";
    return std::nullopt;
  }
  if (!ReadAll(db.get(), values)) {
    if (problem) *problem = ReadProblem(db.get());
    return std::nullopt;
  }
  if (shared.scopes > 0) shared.values.emplace(file, values);
  return values;
}

DatabaseReadsShared::DatabaseReadsShared() { ++Shared().scopes; }

DatabaseReadsShared::~DatabaseReadsShared() {
  if (--Shared().scopes == 0) Shared().values.clear();
}

std::vector<std::string> InspectDatabaseFile(const std::filesystem::path& file, ModelValues& values) {
  std::vector<std::string> problems;
  std::filesystem::path journal = file;
  journal += "-journal";
  std::error_code error;
  // What the journal holds must be rolled back before the file can be
  // read, which would change it: the rest waits for the next open.
  if (std::filesystem::file_size(journal, error) > 0 && !error)
    return {"has the journal " + journal.filename().string() +
            " of an interrupted commit (the next open rolls it back)"};
  Connection db = OpenConnection(file, SQLITE_OPEN_READONLY);
  if (!db) return {"cannot be opened as an SQLite database"};
  Statement check = Prepare(db.get(), "PRAGMA integrity_check");
  if (!check) return {std::string("is no SQLite database: ") + sqlite3_errmsg(db.get())};
  int rc;
  while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
    const std::string row = ColumnBytes(check.get(), 0);
    if (row != "ok") problems.push_back("integrity check: " + row);
  }
  if (rc != SQLITE_DONE) problems.push_back(std::string("integrity check failed: ") + sqlite3_errmsg(db.get()));
  const auto version = QueryInteger(db.get(), "PRAGMA user_version");
  if (version && *version > kSchemaVersion)
    problems.push_back("is of format " + std::to_string(*version) + ", newer than this library's " +
                       std::to_string(kSchemaVersion));
  else if (problems.empty() && !ReadAll(db.get(), values))
    problems.push_back(std::string("its values cannot be read: ") + sqlite3_errmsg(db.get()));
  return problems;
}

struct PreparedCommit::Connection {
  tarvex::Connection db;
};

PreparedCommit::PreparedCommit(std::unique_ptr<Connection> connection, bool compact)
    : connection_(std::move(connection)), compact_(compact) {}

PreparedCommit::~PreparedCommit() {
  if (!committed_) Execute(connection_->db.get(), "ROLLBACK");
}

std::unique_ptr<PreparedCommit> PreparedCommit::Prepare(const std::filesystem::path& file, const ModelValues& values,
                                                        const std::set<std::string>& changedKeys, bool compact,
                                                        std::string& problem) {
  tarvex::Connection db = OpenConnection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (!db) {
    problem = "it cannot be opened for writing";
    return nullptr;
  }
  if (!Execute(db.get(), "BEGIN IMMEDIATE")) {
    problem = sqlite3_errmsg(db.get());
    return nullptr;
  }
  std::unique_ptr<PreparedCommit> prepared(
      new PreparedCommit(std::make_unique<Connection>(Connection{std::move(db)}), compact));
  sqlite3* raw = prepared->connection_->db.get();
  if (!WriteChanges(raw, values, changedKeys)) {
    problem = sqlite3_errmsg(raw);
    return nullptr;  // its transaction rolls back as it goes
  }
  return prepared;
}

bool PreparedCommit::Commit(std::string& problem) {
  sqlite3* db = connection_->db.get();
  if (!Execute(db, "COMMIT")) {
    problem = sqlite3_errmsg(db);
    return false;
  }
  committed_ = true;
  if (compact_) Compact(db);
  return true;
}

const DatabaseFileActivity& ModelDatabaseFileActivity() { return activity; }

}  // namespace tarvex
