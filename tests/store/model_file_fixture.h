#pragma once
// Model files built byte by byte for the model-file tests, the fuzz seeds
// and the benchmark, independently of the writer under test.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "store/byte_order.h"
#include "store/header_defaults.h"
#include "store/header_layout.h"
#include "store/model_file_layout.h"
#include "store/model_state.h"
#include "store/record.h"

namespace tarvex::test {

namespace fs = std::filesystem;

using tarvex::testing::TempFolder;

// The test name of a case of a table: the letters and digits of its
// description (`what`).
struct CaseName {
  template <class Info>
  std::string operator()(const Info& info) const {
    std::string name;
    for (const char* c = info.param.what; *c; ++c)
      if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
  }
};

inline std::vector<uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void PutWord(std::vector<uint8_t>& bytes, int value) {
  uint8_t word[2];
  WriteWord(word, static_cast<int16_t>(value));
  bytes.insert(bytes.end(), word, word + 2);
}

// The content of a model: header blocks and record blocks.
struct ModelContent {
  HeaderBlocks header;
  std::vector<RecordBlock> blocks;

  uint8_t* ModelHeader() { return header.modelHeader.data(); }
  int16_t HeaderWord(int offset) const { return ReadWord(header.modelHeader.data() + offset); }
  void SetHeaderWord(int offset, int value) { WriteWord(header.modelHeader.data() + offset, static_cast<int16_t>(value)); }
  void SetRowCount(int rows) {
    WriteWord(header.rowIndexHeader.data() + row_index_header::kRowCount, static_cast<int16_t>(rows));
  }
  // Record `index` (1-based) of the blocks.
  uint8_t* Record(int index) {
    return blocks[static_cast<size_t>((index - 1) / kRecordsPerBlock)].data() + (index - 1) % kRecordsPerBlock * kRecordSize;
  }
};

// A new model's headers with `blockCount` blocks of recognisable records
// (type 1, every other byte from the record's index) and `rows` rows naming
// records 1 .. rows.
inline ModelContent SmallModel(int blockCount, int rows) {
  namespace mh = model_header;
  ModelContent m;
  FillHeaderDefaults(m.header);
  m.blocks.resize(static_cast<size_t>(blockCount));
  m.SetHeaderWord(mh::kBlockCount, blockCount);
  m.SetHeaderWord(mh::kRecordCount, blockCount * kRecordsPerBlock);
  for (int r = 1; r <= blockCount * kRecordsPerBlock; ++r) {
    uint8_t* record = m.Record(r);
    record[0] = 1;
    for (int k = 1; k < kRecordSize; ++k) record[k] = static_cast<uint8_t>(r * 7 + k);
  }
  m.SetRowCount(rows);
  for (int p = 1; p <= rows; ++p) m.header.rowIndexTable[static_cast<size_t>(p)] = static_cast<int16_t>(p);
  return m;
}

// A version-1 file. Each length word can be set apart from its block: a
// shorter one writes the first bytes of the block, a longer one pads it.
struct Version1File {
  ModelContent content;
  int modelHeaderLength = kModelHeaderSize;
  int rowIndexHeaderLength = kRowIndexHeaderSize;
  int rowIndexTableLength = -1;  // -1: as the row count gives it
  int auxiliaryLength = kAuxiliaryBlockSize;

  std::vector<uint8_t> Bytes() const {
    const HeaderBlocks& h = content.header;
    int rows = ReadWord(h.rowIndexHeader.data() + row_index_header::kRowCount);
    int tableLength = rowIndexTableLength >= 0 ? rowIndexTableLength : version1_layout::RowIndexTableBytes(rows);
    std::vector<uint8_t> bytes;
    PutWord(bytes, version1_layout::kVersion);
    PutBlock(bytes, h.modelHeader.data(), kModelHeaderSize, modelHeaderLength);
    PutBlock(bytes, h.rowIndexHeader.data(), kRowIndexHeaderSize, rowIndexHeaderLength);
    PutBlock(bytes, reinterpret_cast<const uint8_t*>(h.rowIndexTable.data()), kRowIndexEntries * 2, tableLength);
    PutBlock(bytes, h.auxiliaryBlock.data(), kAuxiliaryBlockSize, auxiliaryLength);
    for (const RecordBlock& block : content.blocks) bytes.insert(bytes.end(), block.begin(), block.end());
    return bytes;
  }

 private:
  static void PutBlock(std::vector<uint8_t>& bytes, const uint8_t* block, int size, int length) {
    PutWord(bytes, length);
    bytes.insert(bytes.end(), block, block + std::min(size, length));
    if (length > size) bytes.insert(bytes.end(), static_cast<size_t>(length - size), 0);
  }
};

// A file of the older layout: blocks at fixed offsets, the gaps zero, the
// first 1000 RowIndexTable entries.
inline std::vector<uint8_t> OlderLayoutBytes(const ModelContent& content) {
  namespace older = older_layout;
  const HeaderBlocks& h = content.header;
  std::vector<uint8_t> bytes(older::kRecordBlocks, 0);
  std::memcpy(bytes.data() + older::kModelHeader, h.modelHeader.data(), kModelHeaderSize);
  std::memcpy(bytes.data() + older::kRowIndex, h.rowIndexHeader.data(), kRowIndexHeaderSize);
  std::memcpy(bytes.data() + older::kRowIndex + kRowIndexHeaderSize, h.rowIndexTable.data(),
              older::kRowIndexTableEntries * 2);
  std::memcpy(bytes.data() + older::kAuxiliaryBlock, h.auxiliaryBlock.data(), kAuxiliaryBlockSize);
  for (const RecordBlock& block : content.blocks) bytes.insert(bytes.end(), block.begin(), block.end());
  return bytes;
}

// Puts `content` into the process as the model in hand.
inline void InstallModel(const ModelContent& content) {
  ModelState& s = State();
  s.header = content.header;
  for (auto& block : s.blocks) block.reset();
  for (size_t b = 0; b < content.blocks.size(); ++b) s.blocks[b + 1] = std::make_unique<RecordBlock>(content.blocks[b]);
}

}  // namespace tarvex::test
