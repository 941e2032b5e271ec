#include "lib/library_view.h"

#include <cerrno>
#include <cstring>

#include "common/failures.h"
#include "common/output.h"
#include "common/shipped_library.h"
#include "lib/library_fields.h"
#include "library/library_layout.h"

namespace pipedb {
namespace {

namespace fs = std::filesystem;

nlohmann::ordered_json FieldData(const LibraryField& field, int row, const tarvex::LibraryRecord& record) {
  int at = field.offset + row * field.width;
  switch (field.form) {
    case FieldForm::Text:
    case FieldForm::Number:
      return Latin1ToUtf8(record.Text(at, field.width));
    case FieldForm::Word:
      return record.Word(at);
    case FieldForm::Orthotropic: {
      uint8_t isotropy = record.Byte(at);
      if (isotropy > 1) return isotropy;  // neither: shown as stored
      return isotropy == 0;
    }
  }
  return nullptr;
}

bool IsEmptyField(const nlohmann::ordered_json& value) { return value.is_string() && value.get<std::string>().empty(); }

}  // namespace

fs::path ShippedLibraryFile() {
  if (std::optional<fs::path> shipped = FindShippedLibraryFile()) return *shipped;
  throw CommandFailure("no pipe library was found beside pipedb or in its share folder; name one with --lib");
}

std::shared_ptr<const tarvex::PipeLibrary> OpenLibraryToInspect(const fs::path& file) {
  std::unique_ptr<tarvex::LibrarySource> source = tarvex::PipeLibrary::OpenFileSource(file.string());
  std::error_code ec;
  if (!source || fs::is_directory(file, ec))
    throw CommandFailure("cannot open the pipe library " + file.string() + ": " + std::strerror(errno));
  std::shared_ptr<const tarvex::PipeLibrary> library = tarvex::PipeLibrary::Read(std::move(source));
  std::string notLibrary = file.string() + " is not a pipe library: ";
  if (!library) throw CommandFailure(notLibrary + "its header or entry table is cut short, or its entry count is negative");
  uintmax_t size = fs::file_size(file, ec);
  const auto& entries = library->Entries();
  for (size_t e = 0; e < entries.size(); ++e) {
    int recordSize = tarvex::LibraryRecordSize(entries[e].kind);
    std::string entry = "entry " + std::to_string(e + 1);
    if (recordSize == 0) throw CommandFailure(notLibrary + entry + " has the unknown kind " + std::to_string(entries[e].kind));
    if (ec || entries[e].offset + static_cast<uintmax_t>(recordSize) > size)
      throw CommandFailure(notLibrary + "the record of " + entry + " lies beyond the end of the file");
  }
  return library;
}

std::string KindName(int16_t kind) {
  const LibraryKind* known = LibraryKindOf(kind);
  return known ? known->name : "kind " + std::to_string(kind);
}

nlohmann::ordered_json EntryData(const tarvex::LibraryEntry& entry, const tarvex::LibraryRecord& record) {
  nlohmann::ordered_json out;
  out["type"] = KindName(entry.kind);
  out["name"] = Latin1ToUtf8(entry.name);
  out["kind"] = entry.kind;
  const LibraryKind* kind = LibraryKindOf(record.Kind());
  if (kind == nullptr) return out;
  bool extended = record.Kind() == kind->extendedKind;
  for (const LibraryField& field : kind->fields)
    if (extended || !field.extendedOnly) out[field.key] = FieldData(field, 0, record);
  if (kind->table) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    size_t used = 0;
    for (int r = 0; r < kind->table->rows; ++r) {
      nlohmann::ordered_json row = nlohmann::ordered_json::object();
      bool holdsSomething = false;
      for (const LibraryField& column : kind->table->columns) {
        if (!extended && column.extendedOnly) continue;
        row[column.key] = FieldData(column, r, record);
        holdsSomething = holdsSomething || !IsEmptyField(row[column.key]);
      }
      rows.push_back(row);
      if (holdsSomething) used = rows.size();
    }
    rows.erase(rows.begin() + used, rows.end());
    out[kind->table->key] = rows;
  }
  return out;
}

}  // namespace pipedb
