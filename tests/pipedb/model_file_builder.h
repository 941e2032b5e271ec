#pragma once
// Builds model files for the tests byte by byte: the header blocks with a
// few named fields set, records written field by field, and the file in
// either layout.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/model_file_layout.h"
#include "store/record.h"

namespace pipedb::test {

using namespace tarvex;

class ModelFileBuilder {
 public:
  ModelFileBuilder() {
    Text(model_header::kVersionText, "10.00");
    Word(model_header::kPipingCode, 3);
    Word(model_header::kInputUnits, 1);
    Word(model_header::kOutputUnits, 1);
  }

  ModelFileBuilder& Text(int offset, const std::string& text) {
    std::memcpy(header_.data() + offset, text.data(), text.size());
    return *this;
  }
  ModelFileBuilder& Word(int offset, int16_t value) {
    WriteWord(header_.data() + offset, value);
    return *this;
  }

  // Adds a block of 16 free records linked in ascending order and keeps the
  // store counters in step.
  ModelFileBuilder& AddBlock() {
    int first = RecordCount() + 1;
    records_.resize(records_.size() + kBlockSize);
    for (int i = first; i < first + kRecordsPerBlock; ++i) {
      RecordView record = Record(i);
      record.SetType(kFreeRecordType);
      record.SetWord(record_common::kNextFree, static_cast<int16_t>(i + 1 < first + kRecordsPerBlock ? i + 1 : 0));
    }
    Word(model_header::kRecordCount, static_cast<int16_t>(RecordCount()));
    Word(model_header::kBlockCount, static_cast<int16_t>(RecordCount() / kRecordsPerBlock));
    if (ReadWord(header_.data() + model_header::kFreeListHead) == 0) Word(model_header::kFreeListHead, static_cast<int16_t>(first));
    return *this;
  }

  // Record `index` (1-based) of the blocks added.
  RecordView Record(int index) { return RecordView(records_.data() + (index - 1) * kRecordSize); }

  // Puts record `index` at the next row position.
  ModelFileBuilder& AddRow(int index) {
    rows_.push_back(static_cast<int16_t>(index));
    return *this;
  }

  // Record `index` made a record of `type`, every other byte zero.
  RecordView Put(int index, int8_t type) {
    RecordView record = Record(index);
    std::memset(record.Bytes(), 0, kRecordSize);
    record.SetType(type);
    return record;
  }

  int RecordCount() const { return static_cast<int>(records_.size()) / kRecordSize; }

  std::string Version1() const {
    std::string file;
    AppendWord(file, 1);
    AppendBlock(file, header_.data(), kModelHeaderSize);
    std::array<uint8_t, kRowIndexHeaderSize> rowHeader = RowIndexHeader();
    AppendBlock(file, rowHeader.data(), kRowIndexHeaderSize);
    std::vector<uint8_t> table((rows_.size() + 1) * 2, 0);
    for (size_t r = 0; r < rows_.size(); ++r) WriteWord(table.data() + 2 * (r + 1), rows_[r]);
    AppendBlock(file, table.data(), static_cast<int>(table.size()));
    AppendBlock(file, auxiliary_.data(), kAuxiliaryBlockSize);
    file.append(reinterpret_cast<const char*>(records_.data()), records_.size());
    return file;
  }

  // The older layout: the blocks at fixed offsets, zeros between them.
  std::string Older() const {
    std::string file(older_layout::kRecordBlocks, '\0');
    uint8_t* bytes = reinterpret_cast<uint8_t*>(file.data());
    std::memcpy(bytes + older_layout::kModelHeader, header_.data(), kModelHeaderSize);
    std::array<uint8_t, kRowIndexHeaderSize> rowHeader = RowIndexHeader();
    std::memcpy(bytes + older_layout::kRowIndex, rowHeader.data(), kRowIndexHeaderSize);
    for (size_t r = 0; r < rows_.size(); ++r)
      WriteWord(bytes + older_layout::kRowIndex + kRowIndexHeaderSize + 2 * (r + 1), rows_[r]);
    std::memcpy(bytes + older_layout::kAuxiliaryBlock, auxiliary_.data(), kAuxiliaryBlockSize);
    file.append(reinterpret_cast<const char*>(records_.data()), records_.size());
    return file;
  }

 private:
  std::array<uint8_t, kRowIndexHeaderSize> RowIndexHeader() const {
    std::array<uint8_t, kRowIndexHeaderSize> header{};
    WriteWord(header.data() + row_index_header::kRowCount, static_cast<int16_t>(rows_.size()));
    return header;
  }
  static void AppendWord(std::string& file, int16_t value) {
    uint8_t word[2];
    WriteWord(word, value);
    file.append(reinterpret_cast<const char*>(word), 2);
  }
  static void AppendBlock(std::string& file, const uint8_t* block, int size) {
    AppendWord(file, static_cast<int16_t>(size));
    file.append(reinterpret_cast<const char*>(block), static_cast<size_t>(size));
  }

  std::array<uint8_t, kModelHeaderSize> header_{};
  std::array<uint8_t, kAuxiliaryBlockSize> auxiliary_{};
  std::vector<uint8_t> records_;
  std::vector<int16_t> rows_;
};

}  // namespace pipedb::test
