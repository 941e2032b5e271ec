#pragma once
// The model database: a keyed store of texts, integers and doubles kept in
// one file beside each model ("<base name>.tdb"). An open loads the whole
// file into memory; reads and writes work there; the close writes every
// change in one transaction. A process that ends without the close leaves
// the file as it was.
//
// A handle names an open database; every call with a handle that is not
// open fails without effect. Results are 16-bit: negative is a failure.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "modeldb/model_value.h"

namespace tarvex {

inline constexpr int16_t kNoModelDatabase = -1;

// Modes of the value functions, and the one operation of ORBISTO_ModelUtility.
inline constexpr int32_t kModelRead = 0;
inline constexpr int32_t kModelWrite = 1;
inline constexpr int32_t kModelRemoveKey = 1;

inline constexpr int16_t kModelOk = 0;
inline constexpr int16_t kModelAbsent = -1;        // no value under the key
inline constexpr int16_t kModelBadHandle = -2;     // no database is open under the handle
inline constexpr int16_t kModelBadArgument = -3;   // a null pointer, an unknown mode, no room
inline constexpr int16_t kModelNotANumber = -4;    // the value has no reading of the type asked for
inline constexpr int16_t kModelWriteFailed = -5;   // the close could not commit: the file is as it was

// Opens the database of the model base name in directory (empty: the current
// folder); a model without a database file opens an empty one. Returns the
// handle, or -1 when the base name is empty or the file cannot be read.
int16_t ORBISTO_Open(const char* directory, const char* baseName);
// Asks the close to give the file's unused pages back after its commit.
int16_t ORBISTO_Pack(int16_t handle);
// Commits the changes made since the open and releases the handle.
int16_t ORBISTO_Close(int16_t handle);
// Read: copies at most length-1 bytes of the value and a NUL into text.
// Write: stores text up to its NUL, at most length bytes.
int16_t ORBISTO_ModelString(int16_t handle, int32_t mode, const char* key, char* text, int32_t length);
// Read: a whole number in the 32-bit range, or a text that holds one.
int16_t ORBISTO_ModelInteger(int16_t handle, int32_t mode, const char* key, int32_t* value);
// Read: any number, or a text that holds one.
int16_t ORBISTO_ModelDouble(int16_t handle, int32_t mode, const char* key, double* value);
// Operation kModelRemoveKey removes the key.
int16_t ORBISTO_ModelUtility(int16_t handle, int32_t operation, const char* key);

// A number that changes with every write or removal that changes a value of
// the database open under the handle, and that no other open of this process
// shares: what was derived from the values while it stayed the same still
// holds. 0 when no database is open under the handle.
uint64_t ModelDatabaseVersion(int16_t handle);

// --- Beyond the seven: the keyed data of the model in hand (model_database.h) ---

// Opens a database over `values` (the keyed data of the model in hand), as
// the database file `file` would be opened; nothing is read from the file.
// The handle, or -1 when no handle is free.
int16_t OpenModelDatabaseOver(const std::filesystem::path& file, ModelValues values);
// Releases the handle without writing anything and gives back its values
// with every change made through it (nothing for a handle not open).
std::optional<ModelValues> TakeModelDatabaseValues(int16_t handle);

// The database file of a model, as an absolute path (empty when the current
// folder, needed for a relative directory, cannot be found).
std::filesystem::path ModelDatabaseFile(std::string_view directory, std::string_view baseName);

}  // namespace tarvex
