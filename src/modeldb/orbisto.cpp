#include "modeldb/orbisto.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "modeldb/database_file.h"

namespace tarvex {
namespace {

constexpr const char* kDatabaseExtension = ".tdb";
constexpr int kHandleCount = 32768;  // handles 0 .. 32767

struct OpenDatabase {
  std::filesystem::path file;
  ModelValues values;
  std::set<std::string> changedKeys;  // written or removed since the open
  bool compact = false;
  uint64_t version = 0;
};

// Each open and each change takes the next number, so a version names one
// state of one open database across the whole process.
uint64_t NextVersion() {
  static uint64_t last = 0;
  return ++last;
}

std::map<int16_t, OpenDatabase>& OpenDatabases() {
  static std::map<int16_t, OpenDatabase> databases;
  return databases;
}

OpenDatabase* Find(int16_t handle) {
  auto& databases = OpenDatabases();
  const auto found = databases.find(handle);
  return found == databases.end() ? nullptr : &found->second;
}

// Handles go round the whole range before one is given again, so a handle
// kept after its close does not name the next database opened.
std::optional<int16_t> FreeHandle() {
  static int next = 0;
  for (int tries = 0; tries < kHandleCount; ++tries) {
    const auto handle = static_cast<int16_t>(next);
    next = (next + 1) % kHandleCount;
    if (!Find(handle)) return handle;
  }
  return std::nullopt;
}

const ModelValue* Lookup(const OpenDatabase& db, const char* key) {
  const auto found = db.values.find(key);
  return found == db.values.end() ? nullptr : &found->second;
}

// A write that changes nothing is not recorded, so a save that rewrites the
// same values leaves the file untouched.
void Store(OpenDatabase& db, const char* key, ModelValue value) {
  const auto [entry, inserted] = db.values.try_emplace(key, value);
  if (!inserted) {
    if (entry->second == value) return;
    entry->second = std::move(value);
  }
  db.changedKeys.insert(entry->first);
  db.version = NextVersion();
}

// The common checks of the value functions: a database open under the handle,
// a key, a known mode, something to read into or write from.
int16_t CheckCall(const OpenDatabase* db, int32_t mode, const char* key, const void* buffer) {
  if (!db) return kModelBadHandle;
  if (!key || !buffer || (mode != kModelRead && mode != kModelWrite)) return kModelBadArgument;
  return kModelOk;
}

// Reads a number of the value under key through convert into out.
template <typename Number, typename Convert>
int16_t ReadNumber(const OpenDatabase& db, const char* key, Number* out, Convert convert) {
  const ModelValue* value = Lookup(db, key);
  if (!value) return kModelAbsent;
  const std::optional<Number> number = convert(*value);
  if (!number) return kModelNotANumber;
  *out = *number;
  return kModelOk;
}

}  // namespace

std::filesystem::path ModelDatabaseFile(std::string_view directory, std::string_view baseName) {
  std::filesystem::path file = std::filesystem::path(directory) / (std::string(baseName) + kDatabaseExtension);
  // Absolute, so that SQLite never reads a name beginning "file:" as a URI;
  // empty when the current folder cannot be found.
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(file, error);
  return error ? std::filesystem::path() : absolute;
}

int16_t ORBISTO_Open(const char* directory, const char* baseName) {
  if (!directory || !baseName || !*baseName || std::strchr(baseName, '/')) return kNoModelDatabase;
  const std::filesystem::path file = ModelDatabaseFile(directory, baseName);
  if (file.empty()) return kNoModelDatabase;
  std::optional<ModelValues> values = LoadDatabaseFile(file);
  const std::optional<int16_t> handle = FreeHandle();
  if (!values || !handle) return kNoModelDatabase;
  OpenDatabases().emplace(*handle, OpenDatabase{file, std::move(*values), {}, false, NextVersion()});
  return *handle;
}

int16_t OpenModelDatabaseOver(const std::filesystem::path& file, ModelValues values) {
  const std::optional<int16_t> handle = FreeHandle();
  if (!handle) return kNoModelDatabase;
  OpenDatabases().emplace(*handle, OpenDatabase{file, std::move(values), {}, false, NextVersion()});
  return *handle;
}

std::optional<ModelValues> TakeModelDatabaseValues(int16_t handle) {
  auto node = OpenDatabases().extract(handle);
  if (node.empty()) return std::nullopt;
  return std::move(node.mapped().values);
}

int16_t ORBISTO_Pack(int16_t handle) {
  OpenDatabase* db = Find(handle);
  if (!db) return kModelBadHandle;
  db->compact = true;
  return kModelOk;
}

int16_t ORBISTO_Close(int16_t handle) {
  auto node = OpenDatabases().extract(handle);
  if (node.empty()) return kModelBadHandle;
  const OpenDatabase& db = node.mapped();
  if (db.changedKeys.empty()) return kModelOk;
  std::string problem;
  return CommitChanges(db.file, db.values, db.changedKeys, db.compact, problem) ? kModelOk : kModelWriteFailed;
}

int16_t ORBISTO_ModelString(int16_t handle, int32_t mode, const char* key, char* text, int32_t length) {
  OpenDatabase* db = Find(handle);
  if (const int16_t checked = CheckCall(db, mode, key, text); checked != kModelOk) return checked;
  if (mode == kModelWrite) {
    if (length < 0) return kModelBadArgument;
    Store(*db, key, std::string(text, strnlen(text, static_cast<size_t>(length))));
    return kModelOk;
  }
  if (length <= 0) return kModelBadArgument;  // no room for the NUL
  const ModelValue* value = Lookup(*db, key);
  if (!value) return kModelAbsent;
  const std::string stored = ValueAsText(*value);
  const size_t copied = std::min(stored.size(), static_cast<size_t>(length) - 1);
  std::memcpy(text, stored.data(), copied);
  text[copied] = '\0';
  return kModelOk;
}

int16_t ORBISTO_ModelInteger(int16_t handle, int32_t mode, const char* key, int32_t* value) {
  OpenDatabase* db = Find(handle);
  if (const int16_t checked = CheckCall(db, mode, key, value); checked != kModelOk) return checked;
  if (mode == kModelRead) return ReadNumber(*db, key, value, ValueAsInteger);
  Store(*db, key, static_cast<int64_t>(*value));
  return kModelOk;
}

int16_t ORBISTO_ModelDouble(int16_t handle, int32_t mode, const char* key, double* value) {
  OpenDatabase* db = Find(handle);
  if (const int16_t checked = CheckCall(db, mode, key, value); checked != kModelOk) return checked;
  if (mode == kModelRead) return ReadNumber(*db, key, value, ValueAsDouble);
  Store(*db, key, *value);
  return kModelOk;
}

int16_t ORBISTO_ModelUtility(int16_t handle, int32_t operation, const char* key) {
  OpenDatabase* db = Find(handle);
  if (!db) return kModelBadHandle;
  if (!key || operation != kModelRemoveKey) return kModelBadArgument;
  const auto found = db->values.find(key);
  if (found == db->values.end()) return kModelAbsent;
  db->changedKeys.insert(found->first);
  db->values.erase(found);
  db->version = NextVersion();
  return kModelOk;
}

uint64_t ModelDatabaseVersion(int16_t handle) {
  const OpenDatabase* db = Find(handle);
  return db ? db->version : 0;
}

}  // namespace tarvex
