#pragma once
// Element-data records for tests, written field by field with the layouts'
// names over a store made by MakeStore.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "records/element_data_record.h"
#include "store/record_links.h"
#include "support/store_builder.h"

namespace tarvex::test {

// Text bytes at `offset`, with no terminator of their own.
inline void PutText(RecordView record, int offset, std::string_view text) {
  std::memcpy(record.Bytes() + offset, text.data(), text.size());
}

inline RecordView PutNameRecord(int index, std::string_view text) {
  RecordView record = Put(index, name_record::kType);
  PutText(record, name_record::kText, text);
  return record;
}

inline RecordView PutLegacyNameRecord(int index, std::string_view text) {
  RecordView record = Put(index, legacy_name_record::kType);
  PutText(record, legacy_name_record::kText, text);
  return record;
}

// A row record of `type` at a RowIndexTable position, its slots naming the
// records given (0 for an empty slot).
inline RecordView PutRow(int position, int index, std::array<int, 3> slots, int type = record_type::kPoint) {
  RecordView row = Put(index, type);
  for (size_t s = 0; s < slots.size(); ++s) row.SetWord(row_links::kElementSlots[s], static_cast<int16_t>(slots[s]));
  SetRow(position, index);
  return row;
}

// An element-data record of `type` owned by the row record `owner`.
inline RecordView PutElement(int index, int type, int owner) {
  RecordView record = Put(index, type);
  record.SetWord(element_data_record::kOwner, static_cast<int16_t>(owner));
  return record;
}

// The 9 bytes of a number field as a string, NULs included, so that a check
// sees the terminator and the bytes after it.
inline std::string FieldBytes(RecordView record, int offset) {
  return std::string(reinterpret_cast<const char*>(record.Bytes() + offset), 9);
}
// The bytes that a field holding `text` has: the text, then NULs.
inline std::string Padded(std::string_view text) {
  std::string field(text);
  field.resize(9, '\0');
  return field;
}

inline bool SameBits(float left, float right) {
  return std::bit_cast<uint32_t>(left) == std::bit_cast<uint32_t>(right);
}
template <class Array>
bool SameBytes(const Array& left, const Array& right) {
  return std::memcmp(&left, &right, sizeof left) == 0;
}

}  // namespace tarvex::test

namespace tarvex::test {

// The bytes that a record should hold at one offset.
struct BytesAt {
  int offset;
  std::string bytes;
};
inline BytesAt WordAt(int offset, int value) {
  return {offset, std::string{static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)}};
}
inline BytesAt ByteAt(int offset, int value) { return {offset, std::string(1, static_cast<char>(value))}; }
inline BytesAt FieldAt(int offset, std::string_view text) { return {offset, Padded(text)}; }

// Checks all 80 bytes of a record: those listed, and 0 everywhere else.
inline void ExpectRecordBytes(RecordView actual, const std::vector<BytesAt>& expected) {
  std::array<uint8_t, kRecordSize> image{};
  for (const BytesAt& at : expected) std::memcpy(image.data() + at.offset, at.bytes.data(), at.bytes.size());
  for (int i = 0; i < kRecordSize; ++i)
    EXPECT_EQ(static_cast<int>(actual.Byte(i)), static_cast<int>(image[static_cast<size_t>(i)])) << "byte " << i;
}

// The indexes of every record of `type` in the store.
inline std::vector<int> RecordsOfType(int type) {
  std::vector<int> found;
  for (int i = 1; i <= RecordCount(); ++i)
    if (At(i).Type() == type) found.push_back(i);
  return found;
}

}  // namespace tarvex::test
