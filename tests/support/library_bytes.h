#pragma once
// Pipe library files for tests, written byte by byte: a header, the entry
// table and one record per entry, each record filled field by field.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <deque>
#include <vector>

#include "library/library_layout.h"
#include "store/byte_order.h"

namespace tarvex::testing {

struct LibraryRecordBytes {
  int16_t kind = 0;
  std::string name;
  std::vector<uint8_t> bytes;
  std::optional<uint32_t> offset;  // where the entry points; after the table when unset

  // A text field: the text, NUL-padded to its width.
  LibraryRecordBytes& Text(int at, std::string_view text) {
    std::memcpy(bytes.data() + at, text.data(), text.size());
    return *this;
  }
  LibraryRecordBytes& Value(int at, int row, std::string_view text) { return Text(at + row * kValueWidth, text); }
  LibraryRecordBytes& Word(int at, int16_t value) {
    WriteWord(bytes.data() + at, value);
    return *this;
  }
  LibraryRecordBytes& Byte(int at, uint8_t value) {
    bytes[at] = value;
    return *this;
  }
};

class LibraryBytes {
 public:
  LibraryRecordBytes& Add(int16_t kind, std::string name) {
    int size = LibraryRecordSize(kind);
    records_.push_back({kind, std::move(name), std::vector<uint8_t>(size > 0 ? size : 16, 0), {}});
    return records_.back();
  }
  // The entry count the header states, when it is not the number of entries.
  void SetStatedCount(int16_t count) { statedCount_ = count; }

  std::vector<uint8_t> Bytes() const {
    size_t tableEnd = library_entry::kTableOffset + (records_.size() + 1) * library_entry::kSize;
    std::vector<uint8_t> out(tableEnd, 0);
    WriteWord(out.data() + library_header::kEntryCount,
              statedCount_ ? *statedCount_ : static_cast<int16_t>(records_.size()));
    for (size_t e = 0; e < records_.size(); ++e) {
      const LibraryRecordBytes& record = records_[e];
      uint8_t* entry = out.data() + library_entry::kTableOffset + (e + 1) * library_entry::kSize;
      WriteWord(entry + library_entry::kKind, record.kind);
      std::memcpy(entry + library_entry::kName, record.name.data(), record.name.size());
      uint32_t offset = record.offset ? *record.offset : static_cast<uint32_t>(out.size());
      std::memcpy(entry + library_entry::kOffset, &offset, sizeof offset);
      if (!record.offset) out.insert(out.end(), record.bytes.begin(), record.bytes.end());
    }
    return out;
  }
  std::string Text() const {
    std::vector<uint8_t> bytes = Bytes();
    return std::string(bytes.begin(), bytes.end());
  }

 private:
  std::deque<LibraryRecordBytes> records_;  // references stay valid as records are added
  std::optional<int16_t> statedCount_;
};

}  // namespace tarvex::testing
