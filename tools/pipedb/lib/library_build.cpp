#include "lib/library_build.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <set>

#include "common/failures.h"
#include "common/whole_files.h"
#include "lib/library_fields.h"
#include "library/library_layout.h"
#include "store/byte_order.h"
#include "text/matching.h"
#include "text/number_parsers.h"

namespace pipedb {
namespace {

using nlohmann::json;
constexpr int kNameCharacters = tarvex::library_entry::kNameWidth - 1;
constexpr const char* kMakerText = "tarvexpipedb pipe library";

[[noreturn]] void Fail(const std::string& path, const std::string& problem) { throw LibraryDataError(path, problem); }

const json& Member(const json& object, const char* key, const std::string& path) {
  auto it = object.find(key);
  if (it == object.end()) Fail(path, std::string("\"") + key + "\" is missing");
  return *it;
}

std::string Key(const std::string& path, const char* key) { return path + "." + key; }
std::string Index(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

// A text of printable ASCII characters, at most `characters` long.
std::string CheckedText(const json& value, int characters, const std::string& path) {
  if (!value.is_string()) Fail(path, "a text is expected");
  std::string text = value.get<std::string>();
  for (unsigned char c : text)
    if (c < 0x20 || c > 0x7E) Fail(path, "only printable ASCII characters can be stored");
  if (static_cast<int>(text.size()) > characters)
    Fail(path, "at most " + std::to_string(characters) + " characters fit, \"" + text + "\" has " +
                   std::to_string(text.size()));
  return text;
}

// A number, as a JSON number or as the text to store; an empty text is blank.
std::string CheckedNumber(const json& value, const std::string& path) {
  constexpr int kCharacters = tarvex::kValueWidth - 1;
  std::string text;
  if (value.is_number()) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>());
    text.assign(buffer, end);
  } else if (value.is_string()) {
    text = value.get<std::string>();
    int32_t error = 0;
    if (!text.empty()) tarvex::ParseReal(text.c_str(), error);
    if (error != 0) Fail(path, "\"" + text + "\" is not a number");
  } else {
    Fail(path, "a number is expected");
  }
  if (static_cast<int>(text.size()) > kCharacters)
    Fail(path, "\"" + text + "\" is longer than the " + std::to_string(kCharacters) + " characters a value holds");
  return text;
}

void WriteField(const LibraryField& field, int row, const json& value, const std::string& path,
                std::vector<uint8_t>& record) {
  uint8_t* at = record.data() + field.offset + row * field.width;
  switch (field.form) {
    case FieldForm::Text: {
      std::string text = CheckedText(value, field.width - 1, path);
      std::memcpy(at, text.data(), text.size());
      break;
    }
    case FieldForm::Number: {
      std::string text = CheckedNumber(value, path);
      std::memcpy(at, text.data(), text.size());
      break;
    }
    case FieldForm::Word:
      if (!value.is_number_integer() || value.get<int64_t>() < INT16_MIN || value.get<int64_t>() > INT16_MAX)
        Fail(path, "a whole number from -32768 to 32767 is expected");
      tarvex::WriteWord(at, static_cast<int16_t>(value.get<int64_t>()));
      break;
    case FieldForm::Orthotropic:
      if (!value.is_boolean()) Fail(path, "true or false is expected");
      *at = value.get<bool>() ? 0 : 1;
      break;
  }
}

const LibraryField* FieldNamed(std::span<const LibraryField> fields, const std::string& key) {
  for (const LibraryField& field : fields)
    if (key == field.key) return &field;
  return nullptr;
}

// True when the value fills a field that only the extended kind holds.
bool WriteFields(std::span<const LibraryField> fields, int row, const json& object, const std::string& path,
                 std::vector<uint8_t>& record) {
  bool extended = false;
  for (const LibraryField& field : fields) {
    auto it = object.find(field.key);
    if (it == object.end()) {
      if (field.form == FieldForm::Orthotropic) record[field.offset] = 1;  // isotropic unless said otherwise
      continue;
    }
    WriteField(field, row, *it, Key(path, field.key), record);
    extended = extended || field.extendedOnly;
  }
  return extended;
}

void CheckKeys(const json& object, const LibraryKind& kind, std::span<const LibraryField> fields, bool entry,
               const std::string& path) {
  for (const auto& [key, value] : object.items()) {
    bool known = FieldNamed(fields, key) != nullptr ||
                 (entry && (key == "type" || key == "name" || key == "source" ||
                            (kind.table && key == kind.table->key)));
    if (!known) Fail(Key(path, key.c_str()), std::string("is not a field of a ") + kind.name + " entry");
  }
}

struct BuiltEntry {
  int16_t kind;
  std::string name;
  std::vector<uint8_t> record;
};

BuiltEntry BuildEntry(const json& entry, const json& sources, const std::string& path) {
  if (!entry.is_object()) Fail(path, "an entry object is expected");
  const json& typeValue = Member(entry, "type", path);
  const LibraryKind* kind = typeValue.is_string() ? LibraryKindNamed(typeValue.get<std::string>()) : nullptr;
  if (kind == nullptr) {
    std::string known;
    for (const LibraryKind& k : LibraryKinds()) known += std::string(known.empty() ? "" : ", ") + k.name;
    Fail(Key(path, "type"), "the type must be one of " + known);
  }
  CheckKeys(entry, *kind, kind->fields, true, path);

  BuiltEntry built;
  built.name = CheckedText(Member(entry, "name", path), kNameCharacters, Key(path, "name"));
  if (built.name.empty() || built.name.back() == ' ') Fail(Key(path, "name"), "a name without trailing spaces is expected");
  const json& source = Member(entry, "source", path);
  if (!source.is_string() || !sources.contains(source.get<std::string>()))
    Fail(Key(path, "source"), "the source must name an entry of \"sources\"");

  built.record.assign(tarvex::LibraryRecordSize(kind->plainKind), 0);
  bool extended = WriteFields(kind->fields, 0, entry, path, built.record);
  if (kind->table) {
    std::string tablePath = Key(path, kind->table->key);
    auto it = entry.find(kind->table->key);
    if (it != entry.end()) {
      if (!it->is_array()) Fail(tablePath, "a list of rows is expected");
      if (static_cast<int>(it->size()) > kind->table->rows)
        Fail(tablePath, "at most " + std::to_string(kind->table->rows) + " rows fit");
      for (size_t r = 0; r < it->size(); ++r) {
        const json& row = (*it)[r];
        std::string rowPath = Index(tablePath, r);
        if (!row.is_object()) Fail(rowPath, "a row object is expected");
        CheckKeys(row, *kind, kind->table->columns, false, rowPath);
        extended = WriteFields(kind->table->columns, static_cast<int>(r), row, rowPath, built.record) || extended;
      }
    }
  }
  built.kind = extended ? kind->extendedKind : kind->plainKind;
  return built;
}

// Entries that a lookup could not tell apart: the same name (ignoring case
// and trailing spaces) in kinds read in each other's place.
void CheckUnique(const std::vector<BuiltEntry>& entries) {
  for (size_t a = 0; a < entries.size(); ++a)
    for (size_t b = 0; b < a; ++b)
      if (LibraryKindOf(entries[a].kind) == LibraryKindOf(entries[b].kind) &&
          tarvex::EqualTextIgnoreCase(entries[a].name.c_str(), entries[b].name.c_str()))
        Fail(Key(Index("$.entries", a), "name"),
             "\"" + entries[a].name + "\" is already the name of entry " + std::to_string(b));
}

}  // namespace

std::vector<uint8_t> BuildLibrary(const json& data) {
  if (!data.is_object()) Fail("$", "an object with \"sources\" and \"entries\" is expected");
  const json& sources = Member(data, "sources", "$");
  if (!sources.is_object()) Fail("$.sources", "an object of source texts is expected");
  for (const auto& [key, value] : sources.items())
    if (!value.is_string() || value.get<std::string>().empty()) Fail(Key("$.sources", key.c_str()), "a source text is expected");
  const json& list = Member(data, "entries", "$");
  if (!list.is_array()) Fail("$.entries", "a list of entries is expected");
  if (list.size() > static_cast<size_t>(INT16_MAX)) Fail("$.entries", "at most 32767 entries fit");

  std::vector<BuiltEntry> entries;
  for (size_t e = 0; e < list.size(); ++e) entries.push_back(BuildEntry(list[e], sources, Index("$.entries", e)));
  CheckUnique(entries);

  using namespace tarvex;
  size_t tableEnd = library_entry::kTableOffset + (entries.size() + 1) * library_entry::kSize;
  std::vector<uint8_t> bytes(tableEnd, 0);
  WriteWord(bytes.data() + library_header::kEntryCount, static_cast<int16_t>(entries.size()));
  std::memcpy(bytes.data() + library_header::kMakerText, kMakerText, std::strlen(kMakerText));
  for (size_t e = 0; e < entries.size(); ++e) {
    uint8_t* at = bytes.data() + library_entry::kTableOffset + (e + 1) * library_entry::kSize;
    WriteWord(at + library_entry::kKind, entries[e].kind);
    std::memcpy(at + library_entry::kName, entries[e].name.data(), entries[e].name.size());
    uint32_t offset = static_cast<uint32_t>(bytes.size());
    std::memcpy(at + library_entry::kOffset, &offset, sizeof offset);
    bytes.insert(bytes.end(), entries[e].record.begin(), entries[e].record.end());
  }
  return bytes;
}

void WriteLibraryFile(const std::filesystem::path& target, const std::vector<uint8_t>& bytes) {
  WriteWholeFile(target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace pipedb
