#pragma once
// A pipe library opened for reading: its entry table in memory and the
// file (or bytes) its records are read from. The queries see nothing else.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

struct LibraryEntry {
  int16_t kind = 0;
  std::string name;  // as stored, up to its NUL within the name field
  uint32_t offset = 0;
};

// Where records are read from: a file or bytes in memory.
class LibrarySource {
 public:
  virtual ~LibrarySource() = default;
  // Reads up to out.size() bytes at `offset`; answers how many were read.
  virtual size_t ReadAt(uint64_t offset, std::span<uint8_t> out) const = 0;
};

// The bytes a record of one kind holds, with typed access to its fields.
class LibraryRecord {
 public:
  int16_t Kind() const { return kind_; }
  // The text of a field: its bytes up to the first NUL within `width`.
  std::string_view Text(int offset, int width) const;
  // A 9-byte value field.
  std::string_view Value(int offset) const;
  int16_t Word(int offset) const;
  uint8_t Byte(int offset) const { return bytes_[offset]; }

 private:
  friend class PipeLibrary;
  int16_t kind_ = 0;
  std::vector<uint8_t> bytes_;
};

class PipeLibrary {
 public:
  // An empty library: what a library that cannot be opened or read answers as.
  PipeLibrary() = default;
  // Null when the file cannot be opened for reading.
  static std::unique_ptr<LibrarySource> OpenFileSource(const std::string& path);
  static std::unique_ptr<LibrarySource> MemorySource(std::span<const uint8_t> bytes);
  // Reads the header and the entry table; null when there is no source,
  // either read is short or the entry count is negative.
  static std::shared_ptr<const PipeLibrary> Read(std::unique_ptr<LibrarySource> source);

  // Entries 1 .. N in file order (entry 0 of the file is not used).
  const std::vector<LibraryEntry>& Entries() const { return entries_; }

  // FindLibraryEntry: the first entry (1-based, 0 for none) of `kind` whose
  // name equals `name` ignoring case and trailing spaces.
  int FindLibraryEntry(int16_t kind, const char* name) const;
  // ReadLibraryRecord: the record of the `kind` entry named `name`, a pipe
  // size (1) or stress table (9) taken from its extended kind (10, 11) when
  // the plain kind has no such entry. The plain kinds' extra fields read as
  // NULs. True only when the record was read whole.
  bool ReadLibraryRecord(int16_t kind, const char* name, LibraryRecord& record) const;
  // The record of entry `entry` (1-based) as stored; true when read whole.
  bool ReadEntryRecord(int entry, LibraryRecord& record) const;

 private:
  std::unique_ptr<LibrarySource> source_;
  std::vector<LibraryEntry> entries_;
};

}  // namespace tarvex
