#pragma once
// A model file as it lies on disk, read by the store's reader of the layout
// (store/model_file_blocks.h) without opening it in the library: the header
// blocks and the records exactly as stored, before an open stamps, trims or
// upgrades anything. Reading is bounded: every length is checked against its
// block and every count against its limit, and whatever the reader finds
// wrong is a problem in the tool's words; a block not read whole is not
// shown in part.
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/bounded_read.h"
#include "store/header_layout.h"
#include "store/model_file_layout.h"
#include "store/record.h"

namespace pipedb {

enum class Layout { Version1, Older };

struct StoredModel {
  Layout layout = Layout::Version1;
  std::uintmax_t fileSize = 0;
  std::array<uint8_t, tarvex::kModelHeaderSize> modelHeader{};
  std::array<uint8_t, tarvex::kRowIndexHeaderSize> rowIndexHeader{};
  std::vector<int16_t> rowIndexTable;  // the entries stored, entry 0 first
  std::array<uint8_t, tarvex::kAuxiliaryBlockSize> auxiliaryBlock{};
  std::vector<uint8_t> records;        // the record blocks that were there, whole
  std::vector<std::string> problems;   // what could not be read, in file order
  bool headerRead = false;             // the ModelHeader was there whole
  tarvex::ModelFileKind kind = tarvex::ModelFileKind::kNotAModelFile;  // what its first bytes make it

  bool IsComplete() const { return problems.empty(); }
  // A file that does not begin like a model file of either layout (a
  // ModelHeader that is not there whole, or neither layout's marks: a file
  // of zeros, a text) is something else altogether.
  bool LooksLikeModel() const;
  int RecordsRead() const { return static_cast<int>(records.size()) / tarvex::kRecordSize; }
  // Record `index` (1-based) of those read.
  const uint8_t* Record(int index) const { return records.data() + (index - 1) * tarvex::kRecordSize; }

  int16_t HeaderWord(int offset) const;
  uint8_t HeaderByte(int offset) const { return modelHeader[offset]; }
  // The header text of a field of `width` bytes, up to its first NUL.
  std::string HeaderText(int offset, int width) const;
  int RowCount() const;
};

// A copy of stored record `index`, so that the record views (which write too)
// can read it; nothing when `index` names no record read, or one whose type
// is none of `types`.
std::optional<std::array<uint8_t, tarvex::kRecordSize>> StoredRecord(const StoredModel& model, int index,
                                                                      std::initializer_list<int8_t> types);

// Parses the bytes of a model file. Never fails: a damaged file gives what
// could be read and the problems met.
StoredModel ParseStoredModel(const std::vector<uint8_t>& bytes);

// The bytes of a model file: a regular file only (a FIFO or a device is
// refused, never waited on), never more than a model file can hold.
struct StoredBytes {
  std::vector<uint8_t> bytes;
  std::uintmax_t fileSize = 0;
  bool longer = false;  // the file holds more than any model file
};
// Nothing, with the reason (naming no file) in `problem`, when it cannot be read.
std::optional<StoredBytes> ReadStoredBytes(const std::filesystem::path& path, tarvex::ReadProblem& problem);

// Reads the file (never more than a model file can hold) and parses it; a
// file larger than any model file is incomplete. Throws CommandFailure when
// the file cannot be read at all.
StoredModel ReadStoredModel(const std::filesystem::path& path);

const char* LayoutName(Layout layout);

}  // namespace pipedb

namespace pipedb {

// The stored model of an inspection. Each problem is reported on standard
// error (naming the file `shownAs`, the file read when empty); an incomplete
// file, or one with the marks of no layout, makes the command fail unless
// `openAnyway` is set, in which case it goes on with what could be read.
StoredModel ReadStoredModelToInspect(const std::filesystem::path& path, bool openAnyway,
                                     const std::filesystem::path& shownAs = {});

}  // namespace pipedb
