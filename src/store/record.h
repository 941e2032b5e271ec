#pragma once
// An 80-byte record of the record store and a typed view over one.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "store/byte_order.h"

namespace tarvex {

inline constexpr int kRecordSize = 80;
inline constexpr int kRecordsPerBlock = 16;
inline constexpr int kBlockSize = kRecordSize * kRecordsPerBlock;  // 1280
inline constexpr int kMaxBlocks = 2000;
inline constexpr int kMaxRecords = kMaxBlocks * kRecordsPerBlock;  // 32000
inline constexpr int8_t kFreeRecordType = 127;

// Offsets every record family shares.
namespace record_common {
inline constexpr int kType = 0;         // signed type byte; 127 free, 0 untyped
inline constexpr int kSplitHigh = 1;    // high byte of the split index
inline constexpr int kNextFree = 2;     // word: next free record (free records)
inline constexpr int kListPrev = 4;     // word: previous record in the type list
inline constexpr int kListNext = 6;     // word: next record in the type list
inline constexpr int kListName = 8;     // name text that list lookups compare
inline constexpr int kSplitLow = 79;    // low byte of the split index
}  // namespace record_common

// Typed access to the 80 bytes of one record. Offsets come from the named
// constants of each record family; the view never owns the bytes.
class RecordView {
 public:
  explicit RecordView(uint8_t* bytes) : bytes_(bytes) {}

  uint8_t* Bytes() const { return bytes_; }

  int8_t Type() const { return static_cast<int8_t>(bytes_[record_common::kType]); }
  void SetType(int8_t type) { bytes_[record_common::kType] = static_cast<uint8_t>(type); }
  bool IsFree() const { return Type() == kFreeRecordType; }

  uint8_t Byte(int offset) const { return bytes_[offset]; }
  void SetByte(int offset, uint8_t value) { bytes_[offset] = value; }

  int16_t Word(int offset) const { return ReadWord(bytes_ + offset); }
  void SetWord(int offset, int16_t value) { WriteWord(bytes_ + offset, value); }

  float Float(int offset) const { return ReadFloat(bytes_ + offset); }
  void SetFloat(int offset, float value) { WriteFloat(bytes_ + offset, value); }

  // The text of a field of `width` bytes, up to its first NUL; a field that
  // is full has no terminator.
  std::string Text(int offset, int width) const {
    const char* at = reinterpret_cast<const char*>(bytes_ + offset);
    return std::string(at, strnlen(at, static_cast<size_t>(width)));
  }
  // The same text without a copy, valid while the record's bytes are.
  std::string_view TextView(int offset, int width) const {
    const char* at = reinterpret_cast<const char*>(bytes_ + offset);
    return std::string_view(at, strnlen(at, static_cast<size_t>(width)));
  }
  // Writes at most `width` characters and fills the rest of the field with NULs.
  void SetText(int offset, int width, std::string_view text) {
    size_t n = text.size() < static_cast<size_t>(width) ? text.size() : static_cast<size_t>(width);
    std::memset(bytes_ + offset, 0, static_cast<size_t>(width));
    std::memcpy(bytes_ + offset, text.data(), n);
  }
  // Writes at most `width` characters and fills the rest with spaces.
  void SetPaddedText(int offset, int width, const std::string& text) {
    size_t n = text.size() < static_cast<size_t>(width) ? text.size() : static_cast<size_t>(width);
    std::memset(bytes_ + offset, ' ', static_cast<size_t>(width));
    std::memcpy(bytes_ + offset, text.data(), n);
  }

  // A 16-bit record index split over byte 1 (high) and byte 79 (low).
  int GetSplitIndex() const { return bytes_[record_common::kSplitHigh] * 256 + bytes_[record_common::kSplitLow]; }
  void SetSplitIndex(int index) {
    bytes_[record_common::kSplitHigh] = static_cast<uint8_t>((index >> 8) & 0xFF);
    bytes_[record_common::kSplitLow] = static_cast<uint8_t>(index & 0xFF);
  }

 private:
  uint8_t* bytes_;
};

}  // namespace tarvex
