#pragma once
// The numbered entries of the model database (worksheet entries, user
// time-history functions), found by name. Entry n has the name key of
// EntryNameKey; the entries are 1, 2, ... up to the first number without a
// name, which is the first free one. Everything here works on the current
// model database (State().modelDatabase): while none is open, searches find
// nothing and writes store nothing.
//
// The search gives what reading names 1, 2, ... in turn would give, but
// answers from an index of the names of the open database. The index is
// built at the first search and follows the writes made here; any other
// change of the database drops it, to be built again at the next search.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "modeldb/model_keys.h"

namespace tarvex {

// A name is read into a buffer of this size: at most 15 characters.
inline constexpr int kEntryNameBufferSize = 16;

struct EntrySearch {
  int number = 0;        // the matching entry, or the first free number
  bool matched = false;
};

// The first entry whose name, without trailing spaces, equals `name` without
// trailing spaces (case matters); without one, the first free number.
// Nothing while no model database is open.
std::optional<EntrySearch> SearchNumberedEntry(NumberedFamily family, std::string_view name);

// Stores `name` without its trailing spaces under the entry that the search
// gives (the match or the first free number) and returns that number; 0
// while no model database is open.
int WriteNumberedEntryName(NumberedFamily family, std::string_view name);

// The values of an entry (never its name): these writes leave the name
// indexes as they are. Reads give nothing for an absent key or a value
// without a reading of that type.
void WriteEntryDouble(const std::string& key, double value);
void WriteEntryInteger(const std::string& key, int32_t value);
void WriteEntryText(const std::string& key, std::string_view text);
std::optional<double> ReadEntryDouble(const std::string& key);
std::optional<int32_t> ReadEntryInteger(const std::string& key);
// A text is read into a buffer of kEntryNameBufferSize: at most 15 characters.
std::optional<std::string> ReadEntryText(const std::string& key);

}  // namespace tarvex
