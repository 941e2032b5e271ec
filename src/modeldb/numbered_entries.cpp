#include "modeldb/numbered_entries.h"

#include <array>
#include <unordered_map>

#include "modeldb/orbisto.h"
#include "store/model_state.h"

namespace tarvex {
namespace {

int16_t Handle() { return State().modelDatabase; }

std::string_view WithoutTrailingSpaces(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The name of entry n as the search compares it: read into the 16-byte
// buffer, trailing spaces removed. Nothing when the key is absent.
std::optional<std::string> ReadEntryName(NumberedFamily family, int number) {
  char name[kEntryNameBufferSize];
  if (ORBISTO_ModelString(Handle(), kModelRead, EntryNameKey(family, number).c_str(), name, sizeof name) < 0)
    return std::nullopt;
  return std::string(WithoutTrailingSpaces(name));
}

// The names of one family in one state of the open database: for each name
// the lowest entry that bears it, and how far the names run.
struct NameIndex {
  uint64_t version = 0;  // the database state described; 0 for none
  int lastNamed = 0;     // entries 1 .. lastNamed have names; lastNamed + 1 has none
  std::unordered_map<std::string, int> firstEntry;

  // Reads on from the last named entry until a name is missing.
  void ReadOn(NumberedFamily family) {
    while (std::optional<std::string> name = ReadEntryName(family, lastNamed + 1)) {
      ++lastNamed;
      firstEntry.try_emplace(std::move(*name), lastNamed);
    }
  }
};

std::array<NameIndex, kNumberedFamilyCount> indexes;

// The index of the family for the open database as it is now, built anew
// when the database has changed since.
NameIndex& CurrentIndex(NumberedFamily family) {
  NameIndex& index = indexes[static_cast<size_t>(family)];
  const uint64_t version = ModelDatabaseVersion(Handle());
  if (index.version != version) {
    index = NameIndex{};
    index.ReadOn(family);
    index.version = version;
  }
  return index;
}

// After a write of the caller's that changes no name, the indexes that
// described the database just before it describe it still.
void KeepIndexesAcross(uint64_t before) {
  const uint64_t after = ModelDatabaseVersion(Handle());
  for (NameIndex& index : indexes)
    if (index.version == before) index.version = after;
}

}  // namespace

std::optional<EntrySearch> SearchNumberedEntry(NumberedFamily family, std::string_view name) {
  if (ModelDatabaseVersion(Handle()) == 0) return std::nullopt;
  const NameIndex& index = CurrentIndex(family);
  const auto found = index.firstEntry.find(std::string(WithoutTrailingSpaces(name)));
  if (found != index.firstEntry.end()) return EntrySearch{found->second, true};
  return EntrySearch{index.lastNamed + 1, false};
}

int WriteNumberedEntryName(NumberedFamily family, std::string_view name) {
  const std::optional<EntrySearch> search = SearchNumberedEntry(family, name);
  if (!search) return 0;
  std::string text(WithoutTrailingSpaces(name));
  const uint64_t before = ModelDatabaseVersion(Handle());
  ORBISTO_ModelString(Handle(), kModelWrite, EntryNameKey(family, search->number).c_str(), text.data(),
                      static_cast<int32_t>(text.size()));
  if (search->matched) {
    // The entry keeps a name that reads as the one it had.
    KeepIndexesAcross(before);
  } else {
    // A name at the first free number: the names run on, through the entry
    // and any that follow it beyond what was the end.
    KeepIndexesAcross(before);
    CurrentIndex(family).ReadOn(family);
  }
  return search->number;
}

void WriteEntryDouble(const std::string& key, double value) {
  const uint64_t before = ModelDatabaseVersion(Handle());
  ORBISTO_ModelDouble(Handle(), kModelWrite, key.c_str(), &value);
  KeepIndexesAcross(before);
}

void WriteEntryInteger(const std::string& key, int32_t value) {
  const uint64_t before = ModelDatabaseVersion(Handle());
  ORBISTO_ModelInteger(Handle(), kModelWrite, key.c_str(), &value);
  KeepIndexesAcross(before);
}

void WriteEntryText(const std::string& key, std::string_view text) {
  const uint64_t before = ModelDatabaseVersion(Handle());
  std::string copy(text);
  ORBISTO_ModelString(Handle(), kModelWrite, key.c_str(), copy.data(), static_cast<int32_t>(copy.size()));
  KeepIndexesAcross(before);
}

std::optional<std::string> ReadEntryText(const std::string& key) {
  char text[kEntryNameBufferSize];
  if (ORBISTO_ModelString(Handle(), kModelRead, key.c_str(), text, sizeof text) < 0) return std::nullopt;
  return std::string(text);
}

std::optional<double> ReadEntryDouble(const std::string& key) {
  double value = 0;
  if (ORBISTO_ModelDouble(Handle(), kModelRead, key.c_str(), &value) < 0) return std::nullopt;
  return value;
}

std::optional<int32_t> ReadEntryInteger(const std::string& key) {
  int32_t value = 0;
  if (ORBISTO_ModelInteger(Handle(), kModelRead, key.c_str(), &value) < 0) return std::nullopt;
  return value;
}

}  // namespace tarvex
